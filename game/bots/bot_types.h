#pragma once
// Registers the bots' components with the content registry.
void RegisterBotTypes();
