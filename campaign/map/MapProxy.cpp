/*
 * Passes formation changes on to the panels and to the reminder feed. The feed gets two providers
 * when the component wakes; each accepted change first raises its event, then marks both reminders
 * as changed.
 */
#include "campaign/map/MapProxy.h"

#include "hero/model/HeroUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Map::Model {

namespace {
namespace R = UI::Reminder;
using Hero::Model::HeroUtil;

// Both reminders are marked whichever list changed, since both tests also read the shared backup
// formation.
void SeatsChanged() {
    auto& feed = UI::ReminderFeed::Get();
    feed.Changed(R::HeroUtil::CheckFormationSolt);
    feed.Changed(R::HeroUtil::CheckSupportSolt);
}
}  // namespace

thread_local MapProxy* MapProxy::instance = nullptr;

void MapProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "MapProxy must be singleton.");
    auto& feed = UI::ReminderFeed::Get();
    feed.Provide(R::HeroUtil::CheckFormationSolt, [] { return HeroUtil::CheckFormationSolt() ? 1 : 0; });
    feed.Provide(R::HeroUtil::CheckSupportSolt, [] { return HeroUtil::CheckSupportSolt() ? 1 : 0; });
}

void MapProxy::OnDestroy() {
    // Only the current singleton withdraws the providers, so destroying a duplicate does not
    // silence the live one's red dots.
    if (instance == this) {
        auto& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::HeroUtil::CheckFormationSolt);
        feed.Withdraw(R::HeroUtil::CheckSupportSolt);
    }
    Engine::ReleaseSingleton(instance, this);
}

void MapProxy::ChangeFormationSuccess(const std::vector<uint32_t>& listSortieHeroID) {
    Event_ChangeFormationHandler.Invoke(listSortieHeroID);
    SeatsChanged();
}

void MapProxy::ChangeSupportFormationSuccess(const std::vector<uint32_t>& listSupportHeroID) {
    Event_ChangeSupportFormationHandler.Invoke(listSupportHeroID);
    SeatsChanged();
}

}  // namespace Zel::Map::Model
