/*
 * Keeps the ranking rows and the connection notices up to date. RankUI asks the bot manager for
 * the profiles at start and again whenever its delay caller fires, then hands them to the list,
 * and each RankItem draws the profile it holds. Separately, a connect event spawns a pooled
 * ConnectText, which fades in, waits, fades out and recycles itself.
 */
#include "game/screens/rank_ui.h"

#include <algorithm>
#include <cctype>

#include "engine/core/time.h"
#include "game/bots/parkour_bot_manager.h"
#include "kit/pool_objects.h"

namespace {

// Works on its own copy, byte by byte. The unsigned char parameter matters: toupper is undefined
// for negative values, which plain char can give for bytes above 127.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

void RankItem::Reflect(engine::Reflector<RankItem>& r) {
  r.Field("orderText", &RankItem::orderText)
      .Field("nameText", &RankItem::nameText)
      .Field("stageText", &RankItem::stageText)
      .Field("topImage", &RankItem::topImage)
      .Field("bgImage", &RankItem::bgImage)
      .Field("playerBgSprite", &RankItem::playerBgSprite)
      .Field("botBgSprite", &RankItem::botBgSprite)
      .Field("topSprites", &RankItem::topSprites)
      .Field("UpperCase", &RankItem::UpperCase)
      .Field("playerName", &RankItem::playerName);
}

void RankItem::ResetView() {
  const NPBot::ProfileData* p = HoldingData;
  // A row that holds no profile keeps its present look.
  if (!p) return;
  engine::ui::Text* order = orderText.Get();
  if (order) order->SetText(std::to_string(Index + 1));
  if (engine::ui::Text* n = nameText.Get()) {
    const std::string& name = p->IsPlayer && p->Name.empty() ? playerName : p->Name;
    n->SetText(UpperCase ? Upper(name) : name);
  }
  // Rooms are counted from 1 on screen.
  if (engine::ui::Text* s = stageText.Get()) s->SetText(std::to_string(p->Stage() + 1));
  // Index counts from 0, so with three topSprites rows 0 to 2 show a picture and row 3 shows the
  // number 4 instead. A negative Index is ruled out before the cast to size_t.
  const bool top = Index >= 0 && static_cast<size_t>(Index) < topSprites.size();
  if (engine::ui::Image* t = topImage.Get()) {
    if (top) t->SetSprite(topSprites[static_cast<size_t>(Index)]);
    t->gameObject().SetActive(top);
  }
  if (order) order->gameObject().SetActive(!top);
  if (engine::ui::Image* bg = bgImage.Get()) bg->SetSprite(p->IsPlayer ? playerBgSprite : botBgSprite);
}

void ListRankItem::OnItemDisplayed(RankItem* item, int index) {
  // Offsets go down as negative y: at the default rowStride of 30, row 2 sits at -60.
  if (auto* rt = item->GetComponent<engine::ui::RectTransform>())
    rt->SetAnchoredPosition({0, -rowStride * static_cast<float>(index)});
}

void ConnectText::Reflect(engine::Reflector<ConnectText>& r) {
  r.Base<KeltoExtension::RecyclableObject>()
      .Field("text", &ConnectText::text)
      .Field("timeFade", &ConnectText::timeFade)
      .Field("timeShow", &ConnectText::timeShow)
      .Field("connectColor", &ConnectText::connectColor)
      .Field("disconnectColor", &ConnectText::disconnectColor)
      .Field("showUpperCase", &ConnectText::showUpperCase);
}

void ConnectText::Show(const std::string& name, bool isConnect) {
  if (engine::ui::Text* t = text.Get()) {
    const std::string line = name + " " + (isConnect ? "Connected" : "Disconnected");
    t->SetText(showUpperCase ? Upper(line) : line);
    t->SetColor(isConnect ? connectColor : disconnectColor);
  }
  // Must follow SetColor, which brings the alpha of the chosen colour; otherwise the notice would
  // flash before fading in.
  SetAlpha(0);
  // A fade still running from an earlier Show would fight the new one over the same alpha.
  StopTask(showTask_);
  showTask_ = StartTask(ShowTask());
}

void ConnectText::SetAlpha(float a) {
  if (engine::ui::Text* t = text.Get()) {
    engine::Color c = t->color();
    c.a = a;
    t->SetColor(c);
  }
}

// On real time: notices run on while the game is held paused.
engine::Task ConnectText::ShowTask() {
  // With the defaults a notice lasts about 2 seconds: 0.5 in, 1 held, 0.5 out. A timeFade of 0
  // skips both loops.
  for (float t = 0; t < timeFade; t += engine::Time::unscaledDeltaTime()) {
    SetAlpha(timeFade > 0 ? t / timeFade : 1);
    co_await engine::NextFrame();
  }
  // The loop stops at the first t that reaches timeFade, so the last alpha it set is below 1; this
  // completes the fade.
  SetAlpha(1);
  co_await engine::WaitRealtime(timeShow);
  for (float t = 0; t < timeFade; t += engine::Time::unscaledDeltaTime()) {
    SetAlpha(timeFade > 0 ? 1 - t / timeFade : 0);
    co_await engine::NextFrame();
  }
  SetAlpha(0);
  Recycle();
}

void RankUI::Reflect(engine::Reflector<RankUI>& r) {
  r.Field("rankItems", &RankUI::rankItems)
      .Field("delayUpdate", &RankUI::delayUpdate)
      .Field("connectText", &RankUI::connectText);
}

void RankUI::Start() {
  // Fills the ranking at once instead of leaving it empty until delayUpdate first fires.
  Display();
  Listen(NPBot::ParkourBotManager::OnConnectNotify, [this](const std::string& name, bool connected) {
    if (connectText.empty()) return;
    if (auto* pool = KeltoExtension::PoolObjects::Ins())
      if (ConnectText* notice = pool->Spawn<ConnectText>(connectText, &transform()))
        notice->Show(name, connected);
  });
}

void RankUI::Update() {
  if (delayUpdate.Call()) Display();
}

void RankUI::Display() {
  ListRankItem* list = rankItems.Get();
  const NPBot::ParkourBotManager* roster = NPBot::ParkourBotManager::Ins();
  if (!list || !roster) return;
  roster->GetProfiles(profiles_);
  // Same number of racers: the rows take their new profiles in place, touching no list.
  const auto& rows = list->UsingItems();
  // Every row must still be alive, since the loop below uses each without a check. Two empty lists
  // also match, and then nothing is done.
  if (rows.size() == profiles_.size() &&
      std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r.Get() != nullptr; })) {
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetData(profiles_[i], static_cast<int>(i));
    return;
  }
  list->Display(profiles_);
}
