/*
 * Draws the technology window and keeps it in step with the guild. InitFixedObjects finds the
 * parts, sets neutral texts and runs the refresh methods once; later, events call those methods
 * again or update a single skill row. The controller's handlers take at most a skill id, so guild
 * figures are read from GuildProxy at each refresh. Guild coins come from GameProxy and have their
 * own event. A refresh or list build that finds no guild closes the window.
 */
#include "social/guild/GuildTechView.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "game/GameProxy.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildSkillData.h"
#include "social/guild/GuildTech.h"
#include "social/guild/GuildTechData.h"
#include "social/guild/GuildTechItemTemplate.h"
#include "social/guild/GuildViewUtil.h"
#include "ui/Alert.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
using Controller::GuildTech;
using Model::GuildProxy;

// Returns the address of the shared_ptr that MyGuildInfo hands out by reference, not a copy.
// Callers dereference twice and must not keep it past the call, as it does not hold the GuildInfo
// alive. Null covers both a missing proxy and no guild.
const std::shared_ptr<Model::GuildInfo>* Guild() {
    GuildProxy* proxy = GuildProxy::Instance();
    return proxy && proxy->MyGuildInfo() ? &proxy->MyGuildInfo() : nullptr;
}
}  // namespace

void GuildTechView::Awake() {
    RegisterMessage("ClickGetTechReward", [this](const Engine::MessageArg&) { ClickGetTechReward(); });
    RegisterMessage("ClickOpenRule", [this](const Engine::MessageArg&) { ClickOpenRule(); });
    BaseView::Awake();
}

void GuildTechView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &GuildTechView::SetBaseResHandler);
        _resHooked = true;
    }
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.Add(this, &GuildTechView::LeftGuildProcess);
        c->refreshGuildTechHandler.Add(this, &GuildTechView::RefreshTechLvExp);
        c->guildSkillUnlockedHandler.Add(this, &GuildTechView::RefreshUnlockedSkill);
        c->guildSkillLevelUpHandler.Add(this, &GuildTechView::RefreshSkillLevel);
        c->receivedTechRewardHandler.Add(this, &GuildTechView::ReceivedTechReward);
        c->refreshGuildLvExpHandler.Add(this, &GuildTechView::RefreshTechLvExp);
    }
}

void GuildTechView::UnregisterDelegates() {
    if (_resHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.RemoveAll(this);
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->refreshGuildTechHandler.RemoveAll(this);
        c->guildSkillUnlockedHandler.RemoveAll(this);
        c->guildSkillLevelUpHandler.RemoveAll(this);
        c->receivedTechRewardHandler.RemoveAll(this);
        c->refreshGuildLvExpHandler.RemoveAll(this);
    }
}

void GuildTechView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    lbTitle = U::Get<Engine::UILabel>(self, "core/lbTitle");
    lbCurrentTechLv = U::Get<Engine::UILabel>(self, "core/lbCurrentTechLv");
    lbTechExp = U::Get<Engine::UILabel>(self, "core/lbTechExp");
    lbExpBonus = U::Get<Engine::UILabel>(self, "core/lbExpBonus");
    lbReceiveBonusWord = U::Get<Engine::UILabel>(self, "core/lbReceiveBonusWord");
    lbRewardName = U::Get<Engine::UILabel>(self, "core/lbRewardName");
    spGuildIcon = U::Get<Engine::UISprite>(self, "core/spGuildIcon");
    spReward = U::Get<Engine::UISprite>(self, "core/spReward");
    goRewardEffect = self->Find("core/goRewardEffect");
    progressBarExp = U::Get<Engine::UIProgressBar>(self, "core/progressBarExp");
    lbCurrentGuildCoinWord = U::Get<Engine::UILabel>(self, "core/lbCurrentGuildCoinWord");
    lbCurrentGuildCoinValue = U::Get<Engine::UILabel>(self, "core/lbCurrentGuildCoinValue");
    templateTechItem = self->Find("core/templateTechItem");
    svTechItems = U::Get<Engine::UIScrollView>(self, "core/svTechItems");
    gdTechItems = U::Get<Engine::UIGrid>(self, "core/svTechItems/gdTechItems");

    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->AddEffect(goRewardEffect.get(), "ui_rongyaobaoxiang", self, false);
    // Stays hidden until RefreshTechLvExp below finds an unclaimed reward.
    U::Show(goRewardEffect.get(), false);
    U::Word(lbTitle.get(), 14401006);
    U::Word(lbCurrentGuildCoinWord.get(), 14430005);
    U::Word(lbReceiveBonusWord.get(), 14430010);
    // The blank texts and the empty bar are what remains if RefreshTechLvExp finds no guild and
    // returns early.
    U::Text(lbRewardName.get(), "");
    U::Text(lbTechExp.get(), "");
    U::Word(lbCurrentTechLv.get(), 14430022, "");
    if (progressBarExp)
        progressBarExp->value(0);
    U::Show(lbExpBonus ? lbExpBonus->gameObject() : nullptr, false);
    RefreshTechLvExp();
    RefreshMyGuildCoin();
    if (const auto* guild = Guild())
        U::Sprite(spGuildIcon.get(), "guild_icon", std::to_string((*guild)->photo));
    InitSkills();
}

void GuildTechView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildTechView::RefreshTechLvExp() {
    const auto* guild = Guild();
    if (!guild) {
        LeftGuildProcess();
        return;
    }
    const Model::GuildInfo& g = **guild;
    U::Word(lbCurrentTechLv.get(), 14430022, g.level);
    U::Word(lbTechExp.get(), 14430002, g.exp, g.maxExp);
    // With exp 300 and maxExp 1200 the bar stands at 0.25; a maxExp of 0 gives 0 instead of a
    // division by zero.
    if (progressBarExp)
        progressBarExp->value(g.maxExp > 0 ? static_cast<float>(g.exp) / static_cast<float>(g.maxExp) : 0.0f);
    // The figures above follow the guild's level, the bonus and reward below follow techLevel, a
    // separate number. A techLevel without a row gives null, shown as no bonus and nothing to
    // claim.
    auto t = Model::GuildTechData::GetGuildTechDataByLevel(g.techLevel);
    Engine::SceneObject* bonus = lbExpBonus ? lbExpBonus->gameObject() : nullptr;
    if (t && t->bonusPowerPercent != 0) {
        U::Word(lbExpBonus.get(), 14430003, t->bonusPowerPercent);
        U::Show(bonus, true);
    } else {
        U::Show(bonus, false);
    }
    Engine::UISprite* reward = spReward.get();
    Engine::UILabel* name = lbRewardName.get();
    if (GuildTech::TechRewardClaimed() || !t || t->techRewards.empty()) {
        if (reward)
            reward->color(UI::UIUtil::BTN_DISABLE_COLOR);
        // The name is faded out through alpha, not switched off, so the other branch has to set
        // alpha back to 1.
        if (name)
            name->alpha(0);
        U::Show(goRewardEffect.get(), false);
    } else {
        if (reward)
            reward->color(UI::UIUtil::BTN_ENABLE_COLOR);
        U::Word(name, 14430011, g.techLevel);
        if (name)
            name->alpha(1);
        U::Show(goRewardEffect.get(), true);
    }
}

void GuildTechView::RefreshMyGuildCoin() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    U::Text(lbCurrentGuildCoinValue.get(),
            std::to_string(game ? game->GetBaseRes(Game::EBaseResType::CoinGuild) : 0));
}

// The old and new values are ignored, since RefreshMyGuildCoin reads the balance from GameProxy
// again. Changes of other currencies stop here.
void GuildTechView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::CoinGuild)
        RefreshMyGuildCoin();
}

// Rebuilds the whole list. Old rows are cleared first, so a second call does not double them.
void GuildTechView::InitSkills() {
    if (!Guild()) {
        LeftGuildProcess();
        return;
    }
    Engine::UIGrid* grid = gdTechItems.get();
    Engine::UIScrollView* sv = svTechItems.get();
    if (!grid)
        return;
    U::ClearChildren(grid->gameObject());
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
    // Needs no null test: Guild() above returned a value, which it does only with a proxy.
    GuildProxy* proxy = GuildProxy::Instance();
    // Ids are uint8_t and start at 1, so 255 rows is the limit: i = 254 gives id 255, while i =
    // 255 would wrap to 0.
    const uint32_t total = std::min<uint32_t>(Model::GuildSkillData::GetTotalTechNum(), 255);
    for (uint32_t i = 0; i < total; ++i)
        CloneSkillIcon(static_cast<uint8_t>(i + 1), static_cast<int32_t>(proxy->MySkillLevel(i + 1)));
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
}

void GuildTechView::CloneSkillIcon(uint8_t skillId, int32_t level) {
    Engine::SceneObject* templ = templateTechItem.get();
    Engine::UIGrid* grid = gdTechItems.get();
    if (!templ || !grid)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid->gameObject());
    copy->name("skill" + std::to_string(skillId));
    if (auto* row = copy->GetComponent<GuildTechItemTemplate>()) {
        row->SetData(skillId, level);
        if (auto* button = copy->GetComponent<Engine::UIButton>()) {
            // Drops whatever handlers the copy took over from the template, so that a press sends
            // ClickSkill to this row alone.
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, row, "ClickSkill");
        }
    }
    copy->SetActive(true);
}

// Finds the row by its id, not by its child index, and redraws only its lock state. An id above
// 255 matches no row, as SkillId() is a uint8_t; without a grid the loop does not run.
void GuildTechView::RefreshUnlockedSkill(uint32_t skillId) {
    Engine::UIGrid* grid = gdTechItems.get();
    for (int i = 0; grid && i < grid->gameObject()->childCount(); ++i)
        if (auto* row = grid->gameObject()->GetChild(i)->GetComponent<GuildTechItemTemplate>();
            row && row->SkillId() == skillId) {
            row->RefreshUnlockStatus();
            return;
        }
}

// Same search as RefreshUnlockedSkill; it can stop at the first match because InitSkills gives
// each id one row.
void GuildTechView::RefreshSkillLevel(uint32_t skillId) {
    Engine::UIGrid* grid = gdTechItems.get();
    for (int i = 0; grid && i < grid->gameObject()->childCount(); ++i)
        if (auto* row = grid->gameObject()->GetChild(i)->GetComponent<GuildTechItemTemplate>();
            row && row->SkillId() == skillId) {
            row->RefreshSkillLevel();
            return;
        }
}

// Sets the claimed look directly, without asking TechRewardClaimed, so the result does not depend
// on when that answer changes. The look is the one RefreshTechLvExp draws, so change both
// together.
void GuildTechView::ReceivedTechReward() {
    if (spReward)
        spReward->color(UI::UIUtil::BTN_DISABLE_COLOR);
    U::Show(goRewardEffect.get(), false);
    if (lbRewardName)
        lbRewardName->alpha(0);
}

// One button with two results: an unclaimed, non-empty reward is requested from the controller,
// and every other case opens the reward window. The test is the one RefreshTechLvExp uses, so a
// lit icon and a claiming press go together.
void GuildTechView::ClickGetTechReward() {
    const auto* guild = Guild();
    auto t = guild ? Model::GuildTechData::GetGuildTechDataByLevel((*guild)->techLevel) : nullptr;
    if (GuildTech::TechRewardClaimed() || !t || t->techRewards.empty()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(GuildTech::TECH_REWARD_VIEW);
        return;
    }
    if (GuildController* guild = GuildController::Instance())
        guild->SendGetTechRewardsRequest();
}

void GuildTechView::ClickOpenRule() {
    UI::Alert::Help(14430018);
}

}  // namespace Zel::Guild::View
