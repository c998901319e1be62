/*
 * Runs the camp choice that the first-recharge offers share. InitFixedObjects gathers the widgets,
 * OnStartProc opens on a random camp, and ClickInfluenceBtn moves to another when a toggle turns
 * on. Both paths end in ShowCamp, which records the camp in _index and rebuilds the texts, payment
 * rows and hero slots from the derived offer's virtual methods. ClickPayBtn reads _index, asks for
 * confirmation and then runs the offer's sender. Widgets are optional throughout, so a layout may
 * lack some of them.
 */
#include "economy/firstrecharge/FirstRechargeCampView.h"

#include "economy/firstrecharge/RechargeTempView.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::FirstRecharge::View {

using GameBase::Language::Language;

namespace {
void Show(Engine::Component* part, bool on) {
    if (part)
        part->gameObject()->SetActive(on);
}
}  // namespace

void FirstRechargeCampView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    m_title = parts.TryGet<Engine::UILabel>("core/title");
    m_comboSkill = parts.TryGet<Engine::UILabel>("core/comboSkill");
    m_recharge = parts.TryGet<Engine::UILabel>("core/btnPay/Label");
    m_typeTips = parts.TryGet<Engine::UILabel>("core/typeTips");
    m_tip = parts.TryGet<Engine::UILabel>("core/tip");
    m_grid = gameObject()->Find("core/grid");
    m_template = gameObject()->Find("core/template");
    // The template stays hidden and serves as the source for the rows that ShowCamp copies.
    if (m_template)
        m_template->SetActive(false);
    for (int i = 0; i < 4; ++i) {
        const std::string camp = "core/camps/camp" + std::to_string(i);
        if (auto* toggle = parts.TryGet<Engine::UIToggle>(camp))
            m_toggles.emplace_back(toggle);
        // Stored even when null, so that index i remains camp i in both the picture and the name
        // list.
        m_campPictures.emplace_back(parts.TryGet<Engine::UITexture>(camp + "/picture"));
        m_campNames.emplace_back(parts.TryGet<Engine::UILabel>(camp + "/name"));
    }
    // The number of hero slots comes from the layout, and the search ends at the first gap: with
    // hero0, hero1 and hero3 present, two slots are used.
    for (int i = 0;; ++i) {
        Engine::SceneObject* slot = gameObject()->Find("core/heroes/hero" + std::to_string(i));
        if (!slot)
            break;
        Engine::UIBinder s(slot);
        m_heroes.push_back({s.TryGet<Engine::UITexture>("picture"), s.TryGet<Engine::UILabel>("name"),
                            s.TryGet<Engine::UILabel>("camp"), slot->Find("background")});
    }
    if (m_toggles.size() == 4)
        if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
            // One shared group number makes the four toggles exclusive, so picking one camp
            // releases the others.
            const int group = ui->ToggleGroupIndex();
            for (auto& toggle : m_toggles) toggle->group = group;
        }
    for (auto& toggle : m_toggles) toggle->onChange.Add(this, &FirstRechargeCampView::ClickInfluenceBtn);
    RegisterMessage("ClickPayBtn", [this](const Engine::MessageArg&) { ClickPayBtn(); });
    RegisterMessage("ShowGuideFinger", [this](const Engine::MessageArg&) { ShowGuideFinger(); });
}

void FirstRechargeCampView::OnStartProc() {
    OnOpening();
    // Camp ids start at 1 while the lists start at 0, so the name at index 0 is that of camp 1.
    for (size_t i = 0; i < m_campNames.size(); ++i)
        if (m_campNames[i])
            m_campNames[i]->text(UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(i + 1)));
    const int position = Engine::Random::Range(0, 4);
    // While this is set, ClickInfluenceBtn does not report the opening camp as a choice by the
    // player.
    m_automatic = true;
    if (static_cast<size_t>(position) < m_toggles.size() && m_toggles[position]) {
        m_toggles[position]->value(true);
        // Called directly so that the camp is shown whether or not setting the value raised a
        // change event. A second run gives the same screen, since ShowCamp clears and refills it.
        ClickInfluenceBtn(m_toggles[position].get());
    } else {
        // Without a toggle the camp is still shown and _index still set, so paying has a camp to
        // send.
        ShowCamp(position);
    }
    m_automatic = false;
    // Goes by the message name registered in InitFixedObjects, after the wait from the game data.
    Invoke("ShowGuideFinger", Game::GameData::GetGameData().showRechargeFingerWatiTime);
    // Stays set while the offer is open; RealClose clears it.
    if (Game::GameController* game = Game::GameController::Instance())
        game->ShouldBlockMainUIGuideChecking = true;
}

void FirstRechargeCampView::ClickInfluenceBtn(Engine::UIToggle* toggle) {
    // A change of camp can report two toggles. Going from camp 2 to camp 0, toggle 2 reports off
    // and is dropped here, then toggle 0 reports on, counts as a tap because 0 differs from
    // _index, and is shown.
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < m_toggles.size(); ++i)
        if (m_toggles[i].get() == toggle) {
            // A toggle not started yet reports the camp the offer opened on once more when it starts:
            // that is no choice of the player's.
            if (!m_automatic && static_cast<int32_t>(i) != _index)
                OnCampTapped();
            ShowCamp(static_cast<int32_t>(i));
            return;
        }
}

void FirstRechargeCampView::ShowCamp(int32_t position) {
    // Recorded before the early return below, so ClickPayBtn uses this camp even if no rows can be
    // built.
    _index = position;
    for (size_t i = 0; i < m_campPictures.size() && i < CampPictures.size(); ++i)
        // The edition's picture when it has one; a picture the bundles lack leaves the camp blank.
        UI::ViewParts::LanguageMaterial(m_campPictures[i].get(), std::string("texture/") + CampPictures[i]);
    if (m_grid)
        UI::TransformUtil::ClearChildren(m_grid.get());
    if (m_comboSkill)
        m_comboSkill->text(ComboSkillText(position));
    if (m_title)
        m_title->text(Language::GetLanguageById(WordTitle));
    if (m_recharge)
        m_recharge->text(Language::GetLanguageById(WordRecharge));
    if (m_typeTips)
        m_typeTips->text(TypeTips());
    if (m_tip)
        m_tip->text(Language::GetLanguageById(WordTip));
    // Each slot is hidden first; otherwise a camp with fewer heroes would keep those of the camp
    // shown before it.
    for (HeroSlot& slot : m_heroes) {
        Show(slot.picture.get(), false);
        Show(slot.name.get(), false);
        Show(slot.camp.get(), false);
        if (slot.background)
            slot.background->SetActive(false);
    }
    if (!m_grid || !m_template)
        return;
    const std::vector<PayStep> steps = PaySteps(position);
    for (const auto& [amount, rewards] : steps) {
        Engine::SceneObject* line = Engine::SceneObject::Instantiate(m_template.get(), m_grid.get());
        // The copy is taken from a hidden template, so it has to be switched on.
        line->SetActive(true);
        if (auto* view = line->GetComponent<RechargeTempView>())
            view->SetData(amount, rewards);
    }
    // Counts heroes placed, not rewards seen: a last step of item, hero, item, hero fills slots 0
    // and 1. Heroes beyond the available slots are not shown.
    size_t slot = 0;
    if (!steps.empty())
        for (const Game::GameResData& reward : steps.back().second) {
            if (reward.eGameResType != Game::EGameResType::HERO)
                continue;
            if (slot >= m_heroes.size())
                break;
            HeroSlot& s = m_heroes[slot++];
            auto hero = Hero::Model::HeroData::GetHeroData(reward.subId);
            if (s.background)
                s.background->SetActive(true);
            // The text view passed below refers to a temporary string, so it is valid just until
            // that call returns.
            if (s.picture) {
                Show(s.picture.get(), true);
                // Named even when this edition lacks the picture; a hero without a body clears the last one.
                Hero::Model::ShowHeroBodyMat(s.picture.get(),
                                             std::string_view(hero ? hero->halfBody : std::string()));
            }
            if (s.name) {
                Show(s.name.get(), true);
                s.name->text(UI::GameResUtil::GetGameResName(reward));
            }
            // Without hero data the camp label stays hidden, as the reset above left it.
            if (s.camp && hero) {
                Show(s.camp.get(), true);
                s.camp->text(UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(hero->eCountry)));
            }
        }
    // Runs after the rows are added, so one layout pass places them together.
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
}

void FirstRechargeCampView::ClickPayBtn() {
    // The camp is fixed when the question opens; the sender and the closing order are also settled
    // now, so the callback needs nothing from the view to send the choice.
    const int32_t position = _index;
    // The question can outlast the offer, so the callback holds a reference it can test and never
    // uses this view directly.
    Engine::Ref<Engine::SceneObject> self(gameObject());
    UI::Alert::Confirm("", Language::GetLanguageById(WordConfirm, UI::GameUtil::GetCountryName(position + 1)),
                       Language::GetLanguageById(WordConfirmButton),
                       Language::GetLanguageById(WordCancelButton),
                       [send = ChoiceSender(position), closeFirst = ClosesBeforeSending(), self] {
                           // Looks the view up again at confirmation time and does nothing if the
                           // object or its component is gone.
                           auto close = [&self] {
                               if (self)
                                   if (auto* view = self->GetComponent<FirstRechargeCampView>())
                                       view->ClickClose();
                           };
                           if (closeFirst)
                               close();
                           if (send)
                               send();
                           if (!closeFirst)
                               close();
                       },
                       {});
}

void FirstRechargeCampView::ShowGuideFinger() {
    if (m_recharge)
        ShowFinger(m_recharge->gameObject());
}

// Closes by the derived offer's own path, then lets the main screen's guide checks run again.
void FirstRechargeCampView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(Path());
    if (Game::GameController* game = Game::GameController::Instance())
        game->ShouldBlockMainUIGuideChecking = false;
}

}  // namespace Zel::FirstRecharge::View
