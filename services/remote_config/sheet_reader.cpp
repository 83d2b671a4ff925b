/*
 * Fetches a sheet over the web or loads it from content, logging its rows in both cases. A web
 * read starts a request and hands it to a coroutine, which waits for the answer, parses it with
 * SheetData::FromJson and calls back only with a complete sheet. Two forms of the address are kept
 * apart throughout: the one with the key goes to the request, the one without it to the log.
 */
#include "services/remote_config/sheet_reader.h"

#include <memory>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/net/web_request.h"
#include "kit/kelto_e_manager.h"
#include "kit/kelto_logger.h"

namespace API::RemoteConfig {

namespace {

const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

std::string Host() {
  // Trailing slashes are dropped because Address begins its path with one; a setting ending in
  // "//" would otherwise put three in a row.
  std::string host =
      engine::Application::Current().Setting("sheet_host", "https://sheets.googleapis.com");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

// Shared by both link builders, so the logged address differs from the requested one only by the
// key. The ID and name are joined as given, with no escaping here.
std::string Address(std::string_view sheetID, std::string_view sheetName) {
  return Host() + "/v4/spreadsheets/" + std::string(sheetID) + "/values/" + std::string(sheetName);
}

void LogRows(const SheetData& sheet) {
  // Rows with fewer than two cells have no value to show and are skipped, which also keeps row[1]
  // in range.
  for (const auto& row : sheet.values)
    if (row.size() >= 2)
      KeltoExtension::KeltoLogger::Log("[Sheet value] " + row[0] + ": " + row[1], kYellow);
}

// The parameters are taken by value so that they live in the coroutine frame; references to the
// caller's objects could dangle after the first suspension.
engine::Task Await(std::shared_ptr<engine::WebRequest> request, std::string logLink,
                   SheetReader::Callback callback) {
  const engine::WebRequest* pending = request.get();  // kept alive by this frame's `request`
  co_await engine::WaitUntil([pending] { return pending->isDone(); });
  // Checked before parsing, so the body of a failed request is never taken for a sheet.
  if (request->result() != engine::WebRequestResult::Success) {
    engine::Log::Error("[SheetReader] " + logLink + ": " + engine::ToString(request->result()));
    co_return;
  }
  const std::unique_ptr<SheetData> sheet = SheetData::FromJson(request->text());
  if (!sheet) {
    engine::Log::Error("[SheetReader] " + logLink + ": the answer is not a sheet");
    co_return;
  }
  LogRows(*sheet);
  engine::Log::Info("Requested data from: " + logLink);
  // The sheet is destroyed when this coroutine ends, so a callback that needs the rows later must
  // copy them.
  if (callback) callback(*sheet);
}

}  // namespace

std::string SheetReader::GetLink(std::string_view apiKey, std::string_view sheetID,
                                 std::string_view sheetName) {
  return Address(sheetID, sheetName) + "?key=" + std::string(apiKey);
}

std::string SheetReader::GetLinkForLog(std::string_view sheetID, std::string_view sheetName) {
  return Address(sheetID, sheetName);
}

std::string SheetReader::ApiKey() {
  return engine::Application::Current().Setting("sheet_api_key", "");
}

void SheetReader::ReadFromSheet(std::string_view apiKey, std::string_view sheetID,
                                std::string_view sheetName, Callback callback) {
  // Built before the request because it is moved into the task, where each later log line uses it
  // in place of the address with the key.
  std::string logLink = GetLinkForLog(sheetID, sheetName);
  engine::Log::Info("Request data from: " + logLink);
  auto request = engine::WebRequest::Get(GetLink(apiKey, sheetID, sheetName));
  // On the kit's persistent object: the caller may be gone before the answer comes.
  KeltoExtension::KeltoEManager::Ins()->StartTask(
      Await(std::move(request), std::move(logLink), std::move(callback)));
}

const SheetData* SheetReader::ReadFromContent(std::string_view path) {
  const SheetData* sheet = engine::Content::Get().Load<SheetData>(path);
  LogRows(*sheet);
  return sheet;
}

void SheetReader::OpenLink(std::string_view apiKey, std::string_view sheetID,
                           std::string_view sheetName) {
  engine::Application::Current().OpenURL(GetLink(apiKey, sheetID, sheetName));
}

}  // namespace API::RemoteConfig
