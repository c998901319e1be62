/*
 * Draws one skill row as either unlocked or locked and toggles the skill's tip. The hero must be
 * set before the skill, since SkillInfo compares the hero's strengthen level with the level the
 * skill needs. Press and release both reach OpenCloseTip, where m_TipsView tells whether to open
 * or close; OnDestroy closes a tip that is still open.
 */
#include "heroscreens/view/HeroViewSkill.h"

#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}
const Engine::Color Enough{1, 1, 1, 1};
const Engine::Color Short{1, 0, 0, 1};
}  // namespace

void HeroViewSkillItem::Awake() {
    Bind();
    if (Engine::UIButton* b = m_btn.get()) {
        // Held down the tip shows; let go it closes.
        b->onPress.Clear();
        b->onRelease.Clear();
        // Both events share one toggle, so they have to arrive in pairs: the press opens the tip
        // and the release finds it open and closes it.
        b->onPress.Add(this, [this] { OpenCloseTip(); });
        b->onRelease.Add(this, [this] { OpenCloseTip(); });
    }
    m_TipsView = nullptr;
}

void HeroViewSkillItem::OnDestroy() {
    if (Engine::UIButton* b = m_btn.get()) {
        b->onPress.Clear();
        b->onRelease.Clear();
    }
    CloseTip();
}

void HeroViewSkillItem::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    Engine::UIBinder b(r);
    skillLevelLabel = b.TryGet<Engine::UILabel>("enable/skillLevelLabel");
    costLabel = b.TryGet<Engine::UILabel>("enable/costLabel");
    costIcon = b.TryGet<Engine::UISprite>("enable/costIcon");
    plusButton = r->Find("enable/plusButton");
    descLabel = b.TryGet<Engine::UILabel>("disable/descLabel");
    enableGo = r->Find("enable");
    disableGo = r->Find("disable");
    m_tranTipsPos = r->Find("tipsPos");
    m_btn = b.TryGet<Engine::UIButton>("");
}

void HeroViewSkillItem::SkillInfo(const Model::SkillInfo& skill) {
    // Thrown before anything is stored, so a failed call leaves the previous skill in the row.
    if (!_heroInfo)
        throw std::logic_error("please set heroInfo first");
    Bind();
    _skillInfo = skill;
    // A skill without data needs level 0 and so shows as unlocked. With a need of 5, a hero at 4
    // gets the locked side and one at 5 the unlocked side.
    const uint32_t need = _skillInfo.data ? _skillInfo.data->needHeroStrengthenLv : 0;
    if (_heroInfo->StrengthenLevel() < need) {
        Show(enableGo.get(), false);
        Show(disableGo.get(), true);
        const uint32_t quality = UI::GameUtil::GetQualityByLevel(need);
        if (Engine::UILabel* l = descLabel.get())
            l->text(Language::GetLanguageById(WordLocked, UI::GameUtil::GetColorStringByQuality(quality),
                                              UI::GameUtil::GetColorNameByQuality(quality)));
        return;
    }
    Show(enableGo.get(), true);
    Show(disableGo.get(), false);
    if (Engine::UILabel* l = skillLevelLabel.get())
        l->text(Language::GetLanguageById(WordLevel, _skillInfo.level));
    if (Engine::UISprite* icon = costIcon.get())
        icon->spriteName(UI::GameResUtil::GetBaseResIcon(Game::EBaseResType::Gold));
    if (Engine::UILabel* l = costLabel.get()) {
        const uint32_t cost = _skillInfo.LevelUpCost();
        l->text(std::to_string(cost));
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // Without a game proxy the player's gold is taken as 0.
        UI::UIUtil::ChangeResUILabelColor(l, cost, game ? game->GetBaseRes(Game::EBaseResType::Gold) : 0,
                                          Enough, Short);
    }
}

void HeroViewSkillItem::OpenCloseTip() {
    if (m_TipsView) {
        CloseTip();
        return;
    }
    // The tip gets its own copy of the skill, so refilling the row does not alter an open tip.
    // Without a "tipsPos" child the row itself is the anchor.
    m_TipsView = HeroScreenLinks::OpenSkillTip(std::make_shared<const Model::SkillInfo>(_skillInfo),
                                               m_tranTipsPos ? m_tranTipsPos.get() : gameObject());
}

void HeroViewSkillItem::CloseTip() {
    // The tip is closed by a path that all rows share, so a row that opened none must stop here,
    // or it could close another row's tip.
    if (!m_TipsView)
        return;
    m_TipsView = nullptr;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(TipsPath);
}

}  // namespace Zel::Hero::View
