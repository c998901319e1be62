/*
 * Shows one seat as locked, empty or occupied, and puts the hero picked on the main view into it
 * when its button is clicked. SetData stores the seat's state and must come before a click, which
 * reads that state back. An empty seat takes the picked hero at once. An occupied one goes through
 * Swap, after a confirmation dialog if both heroes share a cost type and the tips are still on.
 * The controller's side flag decides whether the sortie or the support panel carries out the
 * change.
 */
#include "campaign/map/ChangeFormationItem.h"

#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ArrangeHeroView.h"
#include "campaign/map/ArrangeSupportHeroView.h"
#include "campaign/map/FormationPanel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "ui/UIMgr.h"
#include "ui/alert/TodayAlertView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Map::View {

using GameBase::Language::Language;

void ChangeFormationItem::Awake() {
    Bind();
    RegisterMessage("ClickChangeBtn", [this](const Engine::MessageArg&) { ClickChangeBtn(); });
}

void ChangeFormationItem::Bind() {
    // SetData may arrive before Awake, so both bind and the flag keeps the lookups to one pass.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_lockObj = gameObject()->Find("lock");
    m_nullObj = gameObject()->Find("null");
    m_changeObj = gameObject()->Find("change");
    m_changBtn = gameObject()->Find("change/btnChange");
    m_iconRoot = gameObject()->Find("change/iconRoot");
    lbLimitLevel = parts.TryGet<Engine::UILabel>("lock/lbLimitLevel");
    lbNull = parts.TryGet<Engine::UILabel>("null/lbNull");
    lbChange = parts.TryGet<Engine::UILabel>("change/btnChange/lbChange");
    lbName = parts.TryGet<Engine::UILabel>("change/lbName");
}

// The lock is tested first: a closed seat given hero 7 still shows the lock, though `_heroID`
// keeps the 7. `limitLevel` is used only for the lock's caption, and `position` is the seat number
// later handed to the panel, not a place on the dialog.
void ChangeFormationItem::SetData(uint32_t heroID, bool isOpen, uint32_t limitLevel, int32_t position) {
    Bind();
    _heroID = heroID;
    _isOpen = isOpen;
    _position = position;
    auto show = [](const Engine::Ref<Engine::SceneObject>& o, bool on) {
        if (Engine::SceneObject* s = o.get())
            s->SetActive(on);
    };
    if (!isOpen) {
        show(m_lockObj, true);
        show(m_nullObj, false);
        show(m_changeObj, false);
        if (lbLimitLevel)
            lbLimitLevel->text(Language::GetLanguageById(10170202, limitLevel));
    } else if (heroID == 0) {
        show(m_lockObj, false);
        show(m_nullObj, true);
        show(m_changeObj, false);
        if (lbNull)
            lbNull->text(Language::GetLanguageById(10100417));
    } else {
        show(m_lockObj, false);
        show(m_nullObj, false);
        show(m_changeObj, true);
        if (lbChange)
            lbChange->text(Language::GetLanguageById(10410009));
        const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
        auto hero = heroes ? heroes->GetHero(heroID) : nullptr;
        // The icon view is created once and kept, so later calls only give it another hero instead
        // of stacking a new icon under the root.
        if (!resView && m_iconRoot)
            resView = UI::GameResUtil::GetBaseResBigView(m_iconRoot.get(), true);
        if (UI::GameResBigView* icon = resView.get()) {
            icon->IsShowDetail = true;
            icon->Scale(100);
            icon->GameResData({Game::EGameResType::HERO, heroID, 1});
        }
        // A hero missing from HeroProxy gets an empty name, which also clears the name left by an
        // earlier hero.
        if (lbName)
            lbName->text(hero ? hero->FullName() : std::string());
        show(m_changBtn, true);
    }
}

void ChangeFormationItem::Swap(bool sortieSide, uint32_t seated, uint32_t picked) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Uses Get where ClickChangeBtn uses Open: by the time the dialog answers, the main view may
    // be closed, and then the swap is dropped.
    auto* main = ui ? ui->Get<ArrangeHeroMainView>(ArrangeHeroMainView::PREFAB_PATH) : nullptr;
    if (!main)
        return;
    if (sortieSide) {
        if (ArrangeHeroView* p = main->arrangeHeroView.get())
            p->ChangeHeroToSortie(seated, picked);
    } else if (ArrangeSupportHeroView* p = main->arrangeSupportHeroView.get()) {
        p->ChangeHeroToSupport(seated, picked);
    }
}

void ChangeFormationItem::ClickChangeBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* main = ui ? ui->Open<ArrangeHeroMainView>(ArrangeHeroMainView::PREFAB_PATH) : nullptr;
    // The main view is opened before the seat is checked, so a click on a locked seat still brings
    // it up but changes nothing.
    if (!main || !_isOpen)
        return;
    const uint32_t picked = main->clickHeroID;
    const Controller::ArrangeHeroController* ctl = Controller::ArrangeHeroController::instance;
    // Without a controller the sortie side is assumed, the same default ChangeFormationView uses
    // when it fills the seats.
    const bool sortieSide = !ctl || ctl->isSortie;
    if (_heroID == 0) {
        if (sortieSide) {
            if (ArrangeHeroView* p = main->arrangeHeroView.get())
                p->AddHeroToSotie(_position, picked);
        } else if (ArrangeSupportHeroView* p = main->arrangeSupportHeroView.get()) {
            p->AddHeroToSupport(_position, picked);
        }
        return;
    }
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto a = heroes ? heroes->GetHero(_heroID) : nullptr;
    auto b = heroes ? heroes->GetHero(picked) : nullptr;
    // If either hero or its data is missing this is false, and the swap goes ahead without the
    // question.
    const bool sameCost = a && b && a->data && b->data && a->data->costType == b->data->costType;
    if (sameCost && main->showTips) {
        auto* dialog = ui->Open<UI::TodayAlertView>(UI::TodayAlertView::PATH);
        if (!dialog)
            return;
        dialog->Content("");
        dialog->Content2(Language::GetLanguageById(FormationPanel::WordSameCost));
        dialog->setShowTips(true);
        // The dialog answers later, so the callback holds a reference it can test rather than a
        // bare `this`.
        Engine::Ref<ChangeFormationItem> self(this);
        const uint32_t seated = _heroID;
        // Side, seated hero and picked hero are copied, so the swap uses the values of the click
        // even if SetData or a new pick changes them while the dialog is up.
        dialog->CallBack = [self, sortieSide, seated, picked](bool, bool tick) {
            if (tick) {
                UI::GameUtil::SetTodayNeverAlert(FormationPanel::TODAY_ALERT_KEY);
                if (UI::UIMgr* u = UI::UIMgr::Instance())
                    if (auto* m = u->Get<ArrangeHeroMainView>(ArrangeHeroMainView::PREFAB_PATH))
                        m->showTips = false;
            }
            if (ChangeFormationItem* item = self.get())
                item->Swap(sortieSide, seated, picked);
        };
        return;
    }
    Swap(sortieSide, _heroID, picked);
}

}  // namespace Zel::Map::View
