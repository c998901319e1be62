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
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->AddEffect(self->Find("core/goRewardEffect"), "ui_rongyaobaoxiang", self, false);
    U::Show(self->Find("core/goRewardEffect"), false);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbTitle"), 14401006);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbCurrentGuildCoinWord"), 14430005);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbReceiveBonusWord"), 14430010);
    U::Text(U::Get<Engine::UILabel>(self, "core/lbRewardName"), "");
    U::Text(U::Get<Engine::UILabel>(self, "core/lbTechExp"), "");
    U::Word(U::Get<Engine::UILabel>(self, "core/lbCurrentTechLv"), 14430022, "");
    if (auto* bar = U::Get<Engine::UIProgressBar>(self, "core/progressBarExp"))
        bar->value(0);
    U::Show(self->Find("core/lbExpBonus"), false);
    RefreshTechLvExp();
    RefreshMyGuildCoin();
    if (const auto* guild = Guild())
        U::Sprite(U::Get<Engine::UISprite>(self, "core/spGuildIcon"), "guild_icon",
                  std::to_string((*guild)->photo));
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
    Engine::SceneObject* self = gameObject();
    U::Word(U::Get<Engine::UILabel>(self, "core/lbCurrentTechLv"), 14430022, g.level);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbTechExp"), 14430002, g.exp, g.maxExp);
    if (auto* bar = U::Get<Engine::UIProgressBar>(self, "core/progressBarExp"))
        bar->value(g.maxExp > 0 ? static_cast<float>(g.exp) / static_cast<float>(g.maxExp) : 0.0f);
    auto t = Model::GuildTechData::GetGuildTechDataByLevel(g.techLevel);
    auto* bonus = U::Get<Engine::UILabel>(self, "core/lbExpBonus");
    if (t && t->bonusPowerPercent != 0) {
        U::Word(bonus, 14430003, t->bonusPowerPercent);
        U::Show(self->Find("core/lbExpBonus"), true);
    } else {
        U::Show(self->Find("core/lbExpBonus"), false);
    }
    auto* reward = U::Get<Engine::UISprite>(self, "core/spReward");
    auto* name = U::Get<Engine::UILabel>(self, "core/lbRewardName");
    if (GuildTech::TechRewardClaimed() || !t || t->techRewards.empty()) {
        if (reward)
            reward->color(UI::UIUtil::BTN_DISABLE_COLOR);
        if (name)
            name->alpha(0);
        U::Show(self->Find("core/goRewardEffect"), false);
    } else {
        if (reward)
            reward->color(UI::UIUtil::BTN_ENABLE_COLOR);
        U::Word(name, 14430011, g.techLevel);
        if (name)
            name->alpha(1);
        U::Show(self->Find("core/goRewardEffect"), true);
    }
}

void GuildTechView::RefreshMyGuildCoin() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    U::Text(U::Get<Engine::UILabel>(gameObject(), "core/lbCurrentGuildCoinValue"),
            std::to_string(game ? game->GetBaseRes(Game::EBaseResType::CoinGuild) : 0));
}

void GuildTechView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::CoinGuild)
        RefreshMyGuildCoin();
}

void GuildTechView::InitSkills() {
    if (!Guild()) {
        LeftGuildProcess();
        return;
    }
    Engine::SceneObject* self = gameObject();
    auto* grid = U::Get<Engine::UIGrid>(self, "core/svTechItems/gdTechItems");
    auto* sv = U::Get<Engine::UIScrollView>(self, "core/svTechItems");
    if (!grid)
        return;
    U::ClearChildren(grid->gameObject());
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
    GuildProxy* proxy = GuildProxy::Instance();
    const uint32_t total = std::min<uint32_t>(Model::GuildSkillData::GetTotalTechNum(), 255);
    for (uint32_t i = 0; i < total; ++i)
        CloneSkillIcon(static_cast<uint8_t>(i + 1), static_cast<int32_t>(proxy->MySkillLevel(i + 1)));
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
}

void GuildTechView::CloneSkillIcon(uint8_t skillId, int32_t level) {
    Engine::SceneObject* self = gameObject();
    Engine::SceneObject* templ = self->Find("core/templateTechItem");
    auto* grid = U::Get<Engine::UIGrid>(self, "core/svTechItems/gdTechItems");
    if (!templ || !grid)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, grid->gameObject());
    copy->name("skill" + std::to_string(skillId));
    if (auto* row = copy->GetComponent<GuildTechItemTemplate>()) {
        row->SetData(skillId, level);
        if (auto* button = copy->GetComponent<Engine::UIButton>()) {
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, row, "ClickSkill");
        }
    }
    copy->SetActive(true);
}

void GuildTechView::RefreshUnlockedSkill(uint32_t skillId) {
    auto* grid = U::Get<Engine::UIGrid>(gameObject(), "core/svTechItems/gdTechItems");
    for (int i = 0; grid && i < grid->gameObject()->childCount(); ++i)
        if (auto* row = grid->gameObject()->GetChild(i)->GetComponent<GuildTechItemTemplate>();
            row && row->SkillId() == skillId) {
            row->RefreshUnlockStatus();
            return;
        }
}

void GuildTechView::RefreshSkillLevel(uint32_t skillId) {
    auto* grid = U::Get<Engine::UIGrid>(gameObject(), "core/svTechItems/gdTechItems");
    for (int i = 0; grid && i < grid->gameObject()->childCount(); ++i)
        if (auto* row = grid->gameObject()->GetChild(i)->GetComponent<GuildTechItemTemplate>();
            row && row->SkillId() == skillId) {
            row->RefreshSkillLevel();
            return;
        }
}

void GuildTechView::ReceivedTechReward() {
    Engine::SceneObject* self = gameObject();
    if (auto* reward = U::Get<Engine::UISprite>(self, "core/spReward"))
        reward->color(UI::UIUtil::BTN_DISABLE_COLOR);
    U::Show(self->Find("core/goRewardEffect"), false);
    if (auto* name = U::Get<Engine::UILabel>(self, "core/lbRewardName"))
        name->alpha(0);
}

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
