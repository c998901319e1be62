/*
 * Answers what the battle screens ask of the features around a battle, by passing each question to
 * whatever is installed and otherwise returning a stored flag, an empty value or a logged refusal.
 * A screen calls Get, which yields the installed subclass or a default object. That object asks
 * the campaign, the function installed for a sub-type, or the ultimate director while its instance
 * exists. The installed state sits in function-local thread_local slots, so an installation is
 * visible only on the thread that made it. The campaign and the per-sub-type functions have slots
 * of their own and stay when Set replaces the object.
 */
#include "battle/BattleScreenLinks.h"

#include <map>

#include "battle/BattleComboController.h"
#include "battle/BattleLostReason.h"
#include "battle/BattleProxy.h"
#include "battle/buff/BuffData.h"
#include "battle/buff/BuffInstance.h"
#include "battle/buff/SoldierBuffs.h"
#include "battle/soldier/SoldierInstance.h"
#include "framework/log/MDebug.h"

using GameBase::MDebug;

namespace Zel::Battle::View {

namespace {
// Returned by reference so that Set can replace the pointer and Get can fill it; each thread
// starts with an empty slot.
std::shared_ptr<BattleScreenLinks>& Slot() {
    static thread_local std::shared_ptr<BattleScreenLinks> links;
    return links;
}
}  // namespace

BattleScreenLinks& BattleScreenLinks::Get() {
    auto& slot = Slot();
    // The slot is empty before the first Set and after Set(nullptr); the default object made here
    // starts with the flag values of the class definition.
    if (!slot)
        slot = std::make_shared<BattleScreenLinks>();
    return *slot;
}

// The flags are members of the object, so replacing it replaces them too. A reference kept from an
// earlier Get lasts only while somebody else still owns the old object.
void BattleScreenLinks::Set(std::shared_ptr<BattleScreenLinks> links) {
    Slot() = std::move(links);
}

std::shared_ptr<BattleScreenLinks> BattleScreenLinks::Installed() {
    return Slot();
}

namespace {
std::shared_ptr<BattleCampaignLinks>& CampaignSlot() {
    static thread_local std::shared_ptr<BattleCampaignLinks> campaign;
    return campaign;
}
}  // namespace

void BattleScreenLinks::InstallCampaign(std::shared_ptr<BattleCampaignLinks> campaign) {
    CampaignSlot() = std::move(campaign);
}

// A borrowed pointer: the slot owns the campaign's answers, and the next InstallCampaign may
// release them.
BattleCampaignLinks* BattleScreenLinks::Campaign() {
    return CampaignSlot().get();
}

namespace {
Controller::BattleComboController* Director() {
    return Controller::BattleComboController::instance;
}
}  // namespace

// A running director's own flag is the answer; the member counts only while there is none.
// ShowComboAni follows the same rule.
bool BattleScreenLinks::AutoReleaseMySkill() {
    return Director() ? Director()->autoReleaseMySkill : m_autoRelease;
}
void BattleScreenLinks::AutoReleaseMySkill(bool value) {
    // Stored even when a director takes the value too, so the choice is still there once the
    // director is gone.
    m_autoRelease = value;
    if (Director())
        Director()->autoReleaseMySkill = value;
}
bool BattleScreenLinks::ShowComboAni() {
    return Director() ? Director()->showComboAni : m_showComboAni;
}
void BattleScreenLinks::ShowComboAni(bool value) {
    m_showComboAni = value;
    if (Director())
        Director()->showComboAni = value;
}

void BattleScreenLinks::PlayStrongSkill(
    const std::vector<std::shared_ptr<Model::BattleSoldierInfo>>& heroes) {
    if (Controller::BattleComboController* director = Director()) {
        director->PlayStrongSkill(heroes);
        return;
    }
    // Without the director each picked hero starts its own ultimate.
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    // When the tutorial demands a combination, one picked hero is dropped (1 < 2) and two go
    // through.
    if (!battle || (heroes.size() < 2 && NewHandMustComboSkill()))
        return;
    // The outer loop runs over the picks, so the ultimates start in the order picked, whatever the
    // order of the battle's list. A fighter is matched by its record's identity, so two fighters
    // with equal data are not confused.
    for (const auto& info : heroes) {
        if (!info || info->daZhaoId == 0)
            continue;
        for (Soldier::SoldierInstance* s : battle->MySoldierList())
            if (s && s->BattleSoldierInfo() == info)
                s->PlayStrongSkill(info->daZhaoId, info->GetLevelBySkillId(info->daZhaoId),
                                   Soldier::EStrongSkillType::DaZhao);
    }
}

std::vector<Buff::BuffInstance*> BattleScreenLinks::RestrictingBuffs(Soldier::SoldierInstance* soldier) {
    std::vector<Buff::BuffInstance*> buffs;
    constexpr auto restrict = static_cast<int32_t>(Buff::EBuffResultType::restrictUI);
    // The totals are asked first: without restrictUI there, the result is empty and the single
    // buffs are not walked.
    if (!soldier || soldier->Buffs().Totals().Results().count(restrict) == 0)
        return buffs;
    for (Buff::BuffInstance* buff : soldier->Buffs().BuffList())
        if (buff && buff->Effect().Results().count(restrict) != 0)
            buffs.push_back(buff);
    return buffs;
}

bool BattleScreenLinks::IsAutoCarry() {
    return Campaign() ? Campaign()->IsAutoCarry() : m_autoCarry;
}
void BattleScreenLinks::IsAutoCarry(bool value) {
    // Written here and to the campaign, so the value read last still holds after the campaign is
    // withdrawn; IsUserClose works alike.
    m_autoCarry = value;
    if (Campaign())
        Campaign()->IsAutoCarry(value);
}
bool BattleScreenLinks::IsUserClose() {
    return Campaign() ? Campaign()->IsUserClose() : m_userClose;
}
void BattleScreenLinks::IsUserClose(bool value) {
    m_userClose = value;
    if (Campaign())
        Campaign()->IsUserClose(value);
}
bool BattleScreenLinks::IsAutoUse() {
    return Campaign() && Campaign()->IsAutoUse();
}
bool BattleScreenLinks::NeedCheckTask() {
    return Campaign() && Campaign()->NeedCheckTask();
}
uint32_t BattleScreenLinks::UnlockedEffChapterId() {
    return Campaign() ? Campaign()->UnlockedEffChapterId() : 0;
}

std::optional<Game::GameResData> BattleScreenLinks::AutoCarryStageCost() {
    return Campaign() ? Campaign()->AutoCarryStageCost() : std::nullopt;
}

void BattleScreenLinks::AutoEat(const Game::GameResData& cost) {
    // A missing campaign and a campaign that answers false end the same way: auto-advance is
    // switched off.
    if (Campaign() && Campaign()->AutoEat(cost))
        return;
    MDebug::Log("battle screens: no campaign to eat a stamina item; auto-advance stops");
    // Going through the setter clears the campaign's flag as well as the stored one.
    IsAutoCarry(false);
}

bool BattleScreenLinks::TryEnterAutoCarryFight() {
    if (Campaign())
        return Campaign()->TryEnterAutoCarryFight();
    MDebug::Log("battle screens: no campaign stage to enter next");
    return false;
}

bool BattleScreenLinks::OpenChapter(Game::EMapSubType type, uint32_t mapId) {
    if (Campaign() && Campaign()->OpenChapter(type, mapId))
        return true;
    MDebug::Log("battle screens: no chapter screen for track " + std::to_string(static_cast<int>(type)) +
                " map " + std::to_string(mapId));
    return false;
}

void BattleScreenLinks::ChallengeAgain(uint32_t mapId) {
    if (Campaign() && Campaign()->ChallengeAgain(mapId))
        return;
    MDebug::Log("battle screens: no campaign to challenge map " + std::to_string(mapId) + " again");
}

namespace {
std::map<Game::EMapSubType, BattleScreenLinks::ModeScreen>& ModeScreens() {
    static thread_local std::map<Game::EMapSubType, BattleScreenLinks::ModeScreen> screens;
    return screens;
}
}  // namespace

void BattleScreenLinks::InstallModeScreen(Game::EMapSubType type, ModeScreen open) {
    // Only callable functions enter the map, which lets OpenModeScreen call what it finds without
    // testing it. Installing a type again replaces its earlier function.
    if (open)
        ModeScreens()[type] = std::move(open);
    else
        ModeScreens().erase(type);
}

bool BattleScreenLinks::OpenModeScreen(Game::EMapSubType type, bool succ) {
    if (auto it = ModeScreens().find(type); it != ModeScreens().end())
        return it->second(succ);
    MDebug::Log("battle screens: no screen to return to for sub-type " +
                std::to_string(static_cast<int>(type)));
    return false;
}

namespace {
std::map<Game::EMapSubType, BattleLostReason::Text>& LostReasons() {
    static thread_local std::map<Game::EMapSubType, BattleLostReason::Text> reasons;
    return reasons;
}
}  // namespace

void BattleLostReason::Install(Game::EMapSubType type, Text reason) {
    if (reason)
        LostReasons()[type] = std::move(reason);
    else
        LostReasons().erase(type);
}

// The text is produced at the moment of asking, not at installation; a type with no reason gives
// an empty string.
std::string BattleLostReason::Of(Game::EMapSubType type) {
    auto it = LostReasons().find(type);
    return it != LostReasons().end() && it->second ? it->second() : std::string();
}

namespace {
std::map<Game::EMapSubType, BattleScreenLinks::ModeAgain>& ModeAgains() {
    static thread_local std::map<Game::EMapSubType, BattleScreenLinks::ModeAgain> again;
    return again;
}
}  // namespace

void BattleScreenLinks::InstallModeBattleAgain(Game::EMapSubType type, ModeAgain again) {
    if (again)
        ModeAgains()[type] = std::move(again);
    else
        ModeAgains().erase(type);
}

void BattleScreenLinks::ModeBattleAgain(Game::EMapSubType type) {
    if (auto it = ModeAgains().find(type); it != ModeAgains().end()) {
        it->second();
        return;
    }
    MDebug::Log("battle screens: no controller to fight sub-type " + std::to_string(static_cast<int>(type)) +
                " again");
}

namespace {
std::function<uint64_t()>& WorldBossHarmSlot() {
    static thread_local std::function<uint64_t()> harm;
    return harm;
}
}  // namespace

void BattleScreenLinks::InstallWorldBossHarm(std::function<uint64_t()> harm) {
    WorldBossHarmSlot() = std::move(harm);
}

uint64_t BattleScreenLinks::WorldBossHarm() {
    // The first call fetches the slot, the second runs the installed function, so the damage is
    // asked for afresh each time.
    return WorldBossHarmSlot() ? WorldBossHarmSlot()() : 0;
}

std::vector<Game::GameResData> BattleScreenLinks::FirstClearRewards(uint32_t mapId) {
    if (Campaign())
        return Campaign()->FirstClearRewards(mapId);
    MDebug::Log("battle screens: no first-clear reward row for map " + std::to_string(mapId));
    return {};
}

}  // namespace Zel::Battle::View
