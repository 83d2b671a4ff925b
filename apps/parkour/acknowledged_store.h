#pragma once
// The save behind --log-saves: each change is announced in the debug log before it is written
// ("save: KEY = VALUE", "save: KEY deleted", "save: * deleted") and acknowledged once the store
// has it for good ("saved: KEY"). The log file is flushed line by line, so after a crash the
// log tells which writes the save must hold and which one, at most, was under way.
#include <memory>

#include "engine/store/store.h"

namespace parkour {

std::unique_ptr<engine::Store> AcknowledgeWrites(std::unique_ptr<engine::Store> store);

}  // namespace parkour
