#include "economy/firstrecharge/FirstRechargeOnceView.h"

#include "economy/firstrecharge/FirstRechargeData.h"
#include "economy/firstrecharge/RechargeTempView.h"
#include "economy/recharge/RechargeShopController.h"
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
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::FirstRecharge::View {

using GameBase::Language::Language;

void FirstRechargeOnceView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    m_title = parts.TryGet<Engine::UILabel>("core/title");
    m_comboSkill = parts.TryGet<Engine::UILabel>("core/comboSkill");
    m_recharge = parts.TryGet<Engine::UILabel>("core/btnPay/Label");
    m_tip = parts.TryGet<Engine::UILabel>("core/tip");
    m_grid = gameObject()->Find("core/grid");
    m_template = gameObject()->Find("core/template");
    if (m_template)
        m_template->SetActive(false);
    for (int i = 0; i < 4; ++i) {
        const std::string camp = "core/camps/camp" + std::to_string(i);
        if (auto* toggle = parts.TryGet<Engine::UIToggle>(camp))
            m_toggles.emplace_back(toggle);
        m_campPictures.emplace_back(parts.TryGet<Engine::UITexture>(camp + "/picture"));
        m_campNames.emplace_back(parts.TryGet<Engine::UILabel>(camp + "/name"));
    }
    for (int i = 0;; ++i) {
        Engine::SceneObject* slot = gameObject()->Find("core/heroes/hero" + std::to_string(i));
        if (!slot)
            break;
        Engine::UIBinder s(slot);
        m_heroes.push_back({s.TryGet<Engine::UITexture>("picture"), s.TryGet<Engine::UILabel>("name"),
                            s.TryGet<Engine::UILabel>("camp")});
    }
    if (m_toggles.size() == 4)
        if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
            const int group = ui->ToggleGroupIndex();
            for (auto& toggle : m_toggles) toggle->group = group;
        }
    for (auto& toggle : m_toggles) toggle->onChange.Add(this, &FirstRechargeOnceView::ClickInfluenceBtn);
    RegisterMessage("ClickPayBtn", [this](const Engine::MessageArg&) { ClickPayBtn(); });
    RegisterMessage("ShowGuideFinger", [this](const Engine::MessageArg&) { ShowGuideFinger(); });
}

void FirstRechargeOnceView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    for (size_t i = 0; i < m_campNames.size(); ++i)
        if (m_campNames[i])
            m_campNames[i]->text(UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(i + 1)));
    const int position = Engine::Random::Range(0, 4);
    m_automatic = true;
    if (static_cast<size_t>(position) < m_toggles.size() && m_toggles[position]) {
        m_toggles[position]->value(true);
        ClickInfluenceBtn(m_toggles[position].get());
    } else {
        ShowCamp(position);
    }
    m_automatic = false;
    Invoke("ShowGuideFinger", Game::GameData::GetGameData().showRechargeFingerWatiTime);
    if (Game::GameController* game = Game::GameController::Instance())
        game->ShouldBlockMainUIGuideChecking = true;
}

void FirstRechargeOnceView::ClickInfluenceBtn(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < m_toggles.size(); ++i)
        if (m_toggles[i].get() == toggle) {
            if (!m_automatic)
                UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
            ShowCamp(static_cast<int32_t>(i));
            return;
        }
}

void FirstRechargeOnceView::ShowCamp(int32_t position) {
    _index = position;
    for (size_t i = 0; i < m_campPictures.size() && i < CampPictures.size(); ++i)
        if (m_campPictures[i])
            m_campPictures[i]->material(std::string("texture/") + CampPictures[i]);
    if (m_grid)
        UI::TransformUtil::ClearChildren(m_grid.get());
    auto row = Model::FirstRechargeData::GetFirstRechargeByInfluence(static_cast<uint32_t>(position + 1));
    if (m_comboSkill) {
        auto skill = row ? Hero::Model::ComboSkillData::GetComboSkillData(row->comboskill) : nullptr;
        m_comboSkill->text(Language::GetLanguageById(
            WordComboSkill, skill ? Language::GetLanguageById(skill->nameWordID) : std::string()));
    }
    if (m_title)
        m_title->text(Language::GetLanguageById(WordTitle));
    if (m_recharge)
        m_recharge->text(Language::GetLanguageById(WordRecharge));
    if (m_tip)
        m_tip->text(Language::GetLanguageById(WordTip));
    for (HeroSlot& slot : m_heroes)
        for (Engine::Component* part : {static_cast<Engine::Component*>(slot.picture.get()),
                                        static_cast<Engine::Component*>(slot.name.get()),
                                        static_cast<Engine::Component*>(slot.camp.get())})
            if (part)
                part->gameObject()->SetActive(false);
    if (!row || !m_grid || !m_template)
        return;
    const std::vector<Game::GameResData>* last = nullptr;
    for (size_t i = 0; i < row->firstPaySum.size(); ++i) {
        const std::vector<Game::GameResData>* rewards =
            row->GetRewardsByPayCount(static_cast<uint32_t>(i + 1));
        if (!rewards)
            continue;
        Engine::SceneObject* line = Engine::SceneObject::Instantiate(m_template.get(), m_grid.get());
        line->SetActive(true);
        if (auto* view = line->GetComponent<RechargeTempView>())
            view->SetData(row->firstPaySum[i], *rewards);
        last = rewards;
    }
    size_t slot = 0;
    if (last)
        for (const Game::GameResData& reward : *last) {
            if (reward.eGameResType != Game::EGameResType::HERO)
                continue;
            if (slot >= m_heroes.size())
                break;
            HeroSlot& s = m_heroes[slot++];
            auto hero = Hero::Model::HeroData::GetHeroData(reward.subId);
            if (s.picture) {
                s.picture->gameObject()->SetActive(true);
                if (hero && Hero::Model::HeroUtil::LoadHeroBodyMat(std::string_view(hero->halfBody)))
                    s.picture->material("texture_hero/" + hero->halfBody + "/b0_m");
            }
            if (s.name) {
                s.name->gameObject()->SetActive(true);
                s.name->text(UI::GameResUtil::GetGameResName(reward));
            }
            if (s.camp && hero) {
                s.camp->gameObject()->SetActive(true);
                s.camp->text(UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(hero->eCountry)));
            }
        }
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
}

void FirstRechargeOnceView::ClickPayBtn() {
    const int32_t position = _index;
    Engine::Ref<Engine::SceneObject> self(gameObject());
    UI::Alert::Confirm("", Language::GetLanguageById(WordConfirm, UI::GameUtil::GetCountryName(position + 1)),
                       Language::GetLanguageById(WordConfirmButton),
                       Language::GetLanguageById(WordCancelButton),
                       [position, self] {
                           if (auto* shop = Recharge::Controller::RechargeShopController::Instance())
                               shop->CanSelectCamp(static_cast<uint32_t>(position + 1));
                           if (self)
                               if (auto* view = self->GetComponent<FirstRechargeOnceView>())
                                   view->ClickClose();
                       },
                       {});
}

void FirstRechargeOnceView::ShowGuideFinger() {
    if (m_recharge)
        ShowFinger(m_recharge->gameObject());
}

void FirstRechargeOnceView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
    if (Game::GameController* game = Game::GameController::Instance())
        game->ShouldBlockMainUIGuideChecking = false;
}

}  // namespace Zel::FirstRecharge::View
