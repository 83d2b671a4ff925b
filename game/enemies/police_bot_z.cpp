#include "game/enemies/police_bot_z.h"

#include "audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/navigation.h"
#include "game/flow/game_audio_config_z.h"
#include "game/flow/game_configs_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"

using engine::Vector3;

void PoliceBotZ::Reflect(engine::Reflector<PoliceBotZ>& r) {
  r.Base<BotCZ<PoliceBotZ>>()
      .Field("sampleDistance", &PoliceBotZ::sampleDistance)
      .Field("TimeToCatch", &PoliceBotZ::TimeToCatch)
      .Field("TimeChangeGuardPoint", &PoliceBotZ::TimeChangeGuardPoint)
      .Field("chaseSpeed", &PoliceBotZ::chaseSpeed)
      .Field("patrolSpeed", &PoliceBotZ::patrolSpeed)
      .Field("lookGuardPont", &PoliceBotZ::lookGuardPont)
      .Field("GuardPoints", &PoliceBotZ::GuardPoints)
      .Field("needLook", &PoliceBotZ::needLook)
      .Field("defaultReady", &PoliceBotZ::defaultReady)
      .Field("changeGuardPoint", &PoliceBotZ::changeGuardPoint)
      .Field("guardPointAfterFirstChase", &PoliceBotZ::guardPointAfterFirstChase)
      .Field("LookPoint", &PoliceBotZ::LookPoint)
      .Field("Head", &PoliceBotZ::Head)
      .Field("lookSpeed", &PoliceBotZ::lookSpeed)
      .Field("lookDistance", &PoliceBotZ::lookDistance)
      .Field("lookPosY", &PoliceBotZ::lookPosY);
}

void PoliceBotZ::Init() {
  if (!GuardPoints.empty()) defaultGuardPoint = GuardPoints.front();
  IsAlive = true;
  stateMachine = std::make_unique<KeltoExtension::StateMachine<PoliceBotZ>>(this, updateInterval);
  if (auto* agent = AgentController.Get()) agent->Active(true);
  stateMachine->ChangeState<GuardStateZ>();
  ResetOnReplay();
  replaySub_ = GameplayManagerZ::OnReplay.Subscribe([this] { ResetOnReplay(); });
}

void PoliceBotZ::OnDestroy() { replaySub_ = {}; }

void PoliceBotZ::ResetOnReplay() {
  chased = false;
  if (changeGuardPoint && !GuardPoints.empty()) GuardPoints.front() = defaultGuardPoint;
  isReady = defaultReady;
  if (auto* agent = AgentController.Get(); agent && !GuardPoints.empty() && GuardPoints.front())
    agent->SetPosition(*GuardPoints.front().Get());
}

void PoliceBotZ::Ready() { isReady = true; }

void PoliceBotZ::Calculating() {
  CalculatePlayer();
  Look();
}

void PoliceBotZ::CalculatePlayer() {
  const PlayerZ* player = ChasePlayer();
  if (!player) {
    canMoveToPlayer = false;
    return;
  }
  engine::Navigation& nav = engine::Navigation::Get();
  engine::NavHit hit;
  const bool sampled = nav.SamplePosition(player->FeetPosition(), hit, sampleDistance);
  playerPosition_ = sampled ? hit.position : Vector3(std::numeric_limits<float>::infinity());
  // A partial path is enough: the guard walks as near as it can.
  canMoveToPlayer = sampled && nav.CalculatePath(transform().position(), playerPosition_, path_) !=
                                   engine::NavPathStatus::Invalid;
  if (!chased) {
    chased = true;
    if (guardPointAfterFirstChase && !GuardPoints.empty())
      GuardPoints.front() = guardPointAfterFirstChase;
  }
}

void PoliceBotZ::Look() {
  engine::Transform* look = LookPoint.Get();
  engine::Transform* head = Head.Get();
  if (!needLook || !look || !head) return;
  const float t = glm::clamp(engine::Time::deltaTime() * lookSpeed, 0.0f, 1.0f);
  if (const PlayerZ* player = ChasePlayer()) {
    Vector3 toPlayer = player->transform().position() - head->position();
    toPlayer.y = 0;
    const float length = glm::length(toPlayer);
    const Vector3 dir = length > 1e-4f ? toPlayer / length : Vector3(0, 0, 0);
    const Vector3 target = head->position() + dir * lookDistance;
    look->SetPosition(glm::mix(look->position(), target, t));
  } else {
    look->SetLocalPosition(glm::mix(look->localPosition(), Vector3(0, lookPosY, 3), t));
  }
}

bool PoliceBotZ::NeedChasePlayer() const {
  const PlayerZ* player = ChasePlayer();
  return isReady && player && !player->IsInvincible && canMoveToPlayer &&
         engine::Time::time() - lastTimePlayerEnter > TimeToCatch;
}

engine::Transform* PoliceBotZ::GetNextGuardPoint() {
  if (GuardPoints.empty()) return nullptr;
  guardIndex = (guardIndex + 1) % static_cast<int>(GuardPoints.size());
  return GuardPoints[static_cast<size_t>(guardIndex)].Get();
}

// --- States ----------------------------------------------------------------------------------

void GuardStateZ::Enter() {
  NextPoint();
  if (auto* agent = Owner()->AgentController.Get()) agent->SetSpeed(Owner()->patrolSpeed);
}

void GuardStateZ::NextPoint() {
  guardPoint = Owner()->GetNextGuardPoint();
  isReachGuardPoint = false;
  if (auto* agent = Owner()->AgentController.Get(); agent && guardPoint)
    agent->SetDestination(guardPoint->position());
}

void GuardStateZ::FrameUpdate() {
  PoliceBotZ* bot = Owner();
  if (!bot->IsAlive) {
    stateMachine->ChangeState<PoliceIdleStateZ>();
    return;
  }
  if (bot->NeedChasePlayer()) {
    stateMachine->ChangeState<ChaseStateZ>();
    return;
  }
  engine::Transform* point = guardPoint.Get();
  if (!point) return;
  if (auto* agent = bot->AgentController.Get()) agent->SetDestination(point->position());
  if (!isReachGuardPoint && glm::distance(bot->transform().position(), point->position()) < 1) {
    isReachGuardPoint = true;
    timeReach = engine::Time::time();
  }
  if (!isReachGuardPoint) return;
  if (engine::Time::time() - timeReach > bot->TimeChangeGuardPoint)
    NextPoint();
  else if (bot->lookGuardPont)
    bot->Rotate(point->rotation());
}

void ChaseStateZ::Enter() {
  if (auto* agent = Owner()->AgentController.Get()) agent->SetSpeed(Owner()->chaseSpeed);
}

void ChaseStateZ::FrameUpdate() {
  PoliceBotZ* bot = Owner();
  if (!bot->IsAlive) {
    stateMachine->ChangeState<PoliceIdleStateZ>();
    return;
  }
  if (bot->isAttacking) return;
  if (!bot->NeedChasePlayer()) {
    stateMachine->ChangeState<GuardStateZ>();
    return;
  }
  PlayerZ* player = bot->ChasePlayer();
  if (!player->IsAlive) return;
  if (auto* agent = bot->AgentController.Get()) agent->SetDestination(bot->PlayerPosition());
  if (!bot->IsPlayerInAttackRange()) return;
  engine::Log::Info("Chasing player");
  const GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
  if (gameplay && gameplay->TurnOnImmortal) return;
  bot->Attack(player, [] {
    const GameplayManagerZ* gm = GameplayManagerZ::Ins();
    const GameAudioConfigZ* clips = gm && gm->configs ? gm->configs->Audio : nullptr;
    if (clips && clips->Bonk)
      if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(clips->Bonk);
  });
}
