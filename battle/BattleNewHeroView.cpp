#include "battle/BattleNewHeroView.h"

#include <sstream>

#include "battle/BattleScreenLinks.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/SkillData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::Battle::View {

namespace {
template <class T>
void Text(const Engine::Ref<T>& label, const std::string& text) {
    if (label)
        label->text(text);
}
std::string Whole(float v) {
    return std::to_string(static_cast<int64_t>(v));
}
}  // namespace

void BattleNewHeroView::Awake() {
    Engine::UIBinder p(gameObject());
    core = gameObject()->Find("core");
    avatarRoot = gameObject()->Find("core/avatarRoot");
    comboBlock = gameObject()->Find("core/combo");
    labelCountry = p.TryGet<Engine::UILabel>("core/country");
    labelNameContent = p.TryGet<Engine::UILabel>("core/name");
    labelZiZhi = p.TryGet<Engine::UILabel>("core/ziZhi");
    labelZiZhiValue = p.TryGet<Engine::UILabel>("core/ziZhiValue");
    labelHeroTypeTitle = p.TryGet<Engine::UILabel>("core/heroTypeTitle");
    labelHeroTypeContent = p.TryGet<Engine::UILabel>("core/heroType");
    labelDaZhaoTitle = p.TryGet<Engine::UILabel>("core/daZhaoTitle");
    labelDaZhaoTitleValue = p.TryGet<Engine::UILabel>("core/daZhaoName");
    labelDaZhaoContent = p.TryGet<Engine::UILabel>("core/daZhaoDesc");
    labelComboTitle = p.TryGet<Engine::UILabel>("core/combo/title");
    labelComboTitleValue = p.TryGet<Engine::UILabel>("core/combo/name");
    labelComboContent = p.TryGet<Engine::UILabel>("core/combo/desc");
    clickDescLabel = p.TryGet<Engine::UILabel>("core/clickDesc");
    propertyLabelList.clear();
    for (int i = 0; i < 4; ++i)
        if (auto* l = p.TryGet<Engine::UILabel>("core/property/p" + std::to_string(i)))
            propertyLabelList.emplace_back(l);
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void BattleNewHeroView::Start() {
    UI::Alert::ShowMaskView();
    if (clickDescLabel) {
        clickDescLabel->gameObject()->SetActive(false);
        clickDescLabel->text(Language::GetLanguageById(10310510));
    }
    StartCoroutine(OpenAnimation(), "OpenAnimation");
}

Engine::Task BattleNewHeroView::OpenAnimation() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // The opening animation's end event: the NormalView animation runs this long on real time.
    co_await Engine::WaitRealSeconds(OPEN_ANI_SECONDS);
    AniComplate();
}

void BattleNewHeroView::HeroData(std::shared_ptr<const Hero::Model::HeroData> row) {
    _heroData = std::move(row);
    if (!_heroData) {
        MDebug::LogWarning("BattleNewHeroView: no hero row to show");
        return;
    }
    const auto& h = *_heroData;
    Text(labelCountry, UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(h.eCountry)));
    Text(labelNameContent, h.NameWithColor());
    Text(labelZiZhi, Language::GetLanguageById(10310502));
    std::ostringstream grade;
    grade << h.gradeVal;
    Text(labelZiZhiValue, grade.str());
    Text(labelHeroTypeTitle, Language::GetLanguageById(10310504));
    Text(labelHeroTypeContent, UI::UIUtil::GetHeroType(static_cast<Game::EHeroType>(h.heroType)));
    if (auto skill = Hero::Model::SkillData::GetSkillData(h.daZhaoId)) {
        Text(labelDaZhaoTitle, Language::GetLanguageById(10310503));
        Text(labelDaZhaoTitleValue, Language::GetLanguageById(skill->nameWordsId));
        Text(labelDaZhaoContent, Language::GetLanguageById(skill->descWordsId, skill->GetDescWordValue(1)));
    }
    if (propertyLabelList.size() >= 4) {
        Text(propertyLabelList[0], Whole(h.propertyData.basePhyAtk));
        Text(propertyLabelList[1], Whole(h.propertyData.baseSkillDef));
        Text(propertyLabelList[2], Whole(h.propertyData.baseHp));
        Text(propertyLabelList[3], Whole(h.propertyData.basePhyDef));
    }
    if (h.combosSkillIDArr.empty()) {
        if (comboBlock)
            comboBlock->SetActive(false);
    } else {
        if (comboBlock)
            comboBlock->SetActive(true);
        auto combo = Hero::Model::ComboSkillData::GetComboSkillData(h.combosSkillIDArr.front());
        decltype(Hero::Model::SkillData::GetSkillData(0)) skill{};
        if (combo)
            skill = Hero::Model::SkillData::GetSkillData(combo->skillID);
        Text(labelComboTitle, Language::GetLanguageById(10310505));
        if (skill) {
            Text(labelComboTitleValue, Language::GetLanguageById(skill->nameWordsId));
            Text(labelComboContent,
                 Language::GetLanguageById(skill->descWordsId, skill->GetDescWordValue(1)));
        }
    }
    Engine::SceneObject* root = avatarRoot.get();
    if (!root)
        return;
    UI::TransformUtil::ClearChildren(root);
    if (Engine::SceneObject* body = Hero::Model::HeroUtil::LoadHeroBodyB1(&h)) {
        body->SetParent(root, false);
        body->SetLayerRecursively(root->layer());
    }
}

void BattleNewHeroView::AniComplate() {
    if (clickDescLabel)
        clickDescLabel->gameObject()->SetActive(true);
    Invoke("LaterCanClose", LATER_CLOSE_SECONDS, [this] { LaterCanClose(); });
}

void BattleNewHeroView::LaterCanClose() {
    UI::Alert::HideMaskView();
    _canClose = true;
    if (BattleScreenLinks::Get().IsAutoCarry())
        ClickClose();
}

void BattleNewHeroView::ClickClose() {
    // Taps while the mask is up never reach here; a second close is ignored.
    if (!_canClose || _closing)
        return;
    _closing = true;
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void BattleNewHeroView::RealClose() {
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
    if (action)
        action();
}

}  // namespace Zel::Battle::View
