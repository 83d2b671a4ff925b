#pragma once
// Registers the character's look (models, animator, fades, hats, sounds) with the content registry.
void RegisterPlayerGraphicTypes();
