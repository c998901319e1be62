/*
 * Fills a pop-up that compares a hero before and after a level gain. Show opens the window through
 * UIMgr, plays the sound and passes both states to SetInfo, which writes the level names, the
 * power and four attributes side by side. Attributes are matched by position across the label
 * arrays, HeroGrowthText::Compared and the arrows, so these must keep the same order. Closing
 * plays an animation first and then reaches RealClose by message.
 */
#include "heroscreens/view/HuaShenSuccessView.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPropertyType.h"
#include "game/GameData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroPanelRules.h"
#include "hero/model/HuaShenData.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/view/HeroGrowthText.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EPropertyType;
using GameBase::Language::Language;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
// The power is calculated on a copy of the hero, so the calculation isn't handed the shared object
// itself.
std::string Power(const Model::HeroInfo& hero) {
    return Language::GetLanguageById(
        HuaShenSuccessView::WordPower,
        UI::UIUtil::ParseResCount(Battle::BattleUtil::BCalFightingCapacity(hero.Copy(), hero.HeroPD())));
}
}  // namespace

void HuaShenSuccessView::Awake() {
    Bind();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// SetInfo calls this as well as Awake, so the labels are found even if the pop-up is filled before
// Awake has run.
void HuaShenSuccessView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    titleLabelT = root->Find("core/title");
    hint = b.TryGet<Engine::UILabel>("core/hint");
    unlockQualityTitle = b.TryGet<Engine::UILabel>("core/unlockQualityTitle");
    unlockQuality = b.TryGet<Engine::UILabel>("core/unlockQuality");
    prevName = b.TryGet<Engine::UILabel>("core/prev/prevName");
    prevFightingValue = b.TryGet<Engine::UILabel>("core/prev/prevFightingValue");
    prevPhyAttack = b.TryGet<Engine::UILabel>("core/prev/prevPhyAttack");
    prevHp = b.TryGet<Engine::UILabel>("core/prev/prevHp");
    prevPhyDef = b.TryGet<Engine::UILabel>("core/prev/prevPhyDef");
    prevMagicDef = b.TryGet<Engine::UILabel>("core/prev/prevMagicDef");
    currName = b.TryGet<Engine::UILabel>("core/curr/currName");
    currFightingValue = b.TryGet<Engine::UILabel>("core/curr/currFightingValue");
    currPhyAttack = b.TryGet<Engine::UILabel>("core/curr/currPhyAttack");
    currHp = b.TryGet<Engine::UILabel>("core/curr/currHp");
    currPhyDef = b.TryGet<Engine::UILabel>("core/curr/currPhyDef");
    currMagicDef = b.TryGet<Engine::UILabel>("core/curr/currMagicDef");
    // An entry is added even for an arrow the layout lacks, so that arrow i still belongs to
    // attribute i; SetInfo skips the empty ones.
    for (int i = 0; i < 4; ++i) arrowList.emplace_back(root->Find("core/arrows/arrow" + std::to_string(i)));
}

// Returns null if there is no UIMgr or the window doesn't open, and in that case no sound is
// played either.
HuaShenSuccessView* HuaShenSuccessView::Show(uint32_t prevLevel, uint32_t currLevel,
                                             std::shared_ptr<Model::HeroInfo> hero,
                                             std::shared_ptr<const Model::HeroInfo> old) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    HuaShenSuccessView* view = ui ? ui->Open<HuaShenSuccessView>(PrefabPath) : nullptr;
    if (!view)
        return nullptr;
    UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIupwin);
    view->SetInfo(prevLevel, currLevel, std::move(hero), std::move(old));
    return view;
}

void HuaShenSuccessView::SetInfo(uint32_t prevLevel, uint32_t currLevel,
                                 std::shared_ptr<Model::HeroInfo> hero,
                                 std::shared_ptr<const Model::HeroInfo> old) {
    Bind();
    if (!hero) {
        GameBase::MDebug::LogWarning("deification pop-up: no hero");
        return;
    }
    // Without an earlier state the hero is compared with itself: both columns show equal values
    // and the current ones take the old colour.
    if (!old)
        old = hero;
    // Both colours come from the labels themselves and have to be read before the loop below,
    // which recolours currPhyAttack.
    if (currPhyAttack)
        currColor = currPhyAttack->color();
    if (prevFightingValue)
        oldColor = prevFightingValue->color();
    showIndexList.clear();
    UI::UIUtil::SetText(titleLabelT.get(), Language::GetLanguageById(WordTitle));
    SetText(hint.get(), Language::GetLanguageById(WordHint));
    _heroInfo = hero;

    // Level 0 is written with both numbers as 0, without a table lookup. For other levels the row
    // is assigned inside the condition, and a missing row leaves the label's text alone.
    if (prevLevel == 0) {
        SetText(prevName.get(), Language::GetLanguageById(WordLevel, 0, 0));
    } else if ((huaShenPrevData = Model::HuaShenData::GetHuaShenData(old->TemplateId(), prevLevel))) {
        SetText(prevName.get(), Language::GetLanguageById(WordLevel, huaShenPrevData->huaShenJieShu,
                                                          huaShenPrevData->huaShenLevel2));
    }
    // Reset first because the unlock test further down reads it. Above HuaShenLevelMax it stays
    // null, which gives an empty name and no unlock text.
    husShenCurrData = nullptr;
    if (currLevel > Model::HeroInfo::HuaShenLevelMax) {
        SetText(currName.get(), "");
    } else if ((husShenCurrData = Model::HuaShenData::GetHuaShenData(hero->TemplateId(), currLevel))) {
        SetText(currName.get(), Language::GetLanguageById(WordLevel, husShenCurrData->huaShenJieShu,
                                                          husShenCurrData->huaShenLevel2));
    }

    SetText(currFightingValue.get(), Power(*hero));
    SetText(prevFightingValue.get(), Power(*old));
    Engine::UILabel* curr[4] = {currPhyAttack.get(), currHp.get(), currPhyDef.get(), currMagicDef.get()};
    Engine::UILabel* prev[4] = {prevPhyAttack.get(), prevHp.get(), prevPhyDef.get(), prevMagicDef.get()};
    std::vector<int64_t> before, after;
    // Index 0 is physical attack, then HP, physical defence and magic defence, following the label
    // arrays above. With 100 before and 120 after, a value takes currColor; with 500 and 500 it
    // takes oldColor.
    for (EPropertyType type : HeroGrowthText::Compared) {
        before.push_back(HeroGrowthText::Whole(*old, type));
        after.push_back(HeroGrowthText::Whole(*hero, type));
    }
    showIndexList = Model::HeroPanelRules::Rises(before, after);
    for (size_t i = 0; i < 4; ++i) {
        const std::string name = UI::UIUtil::GetPropertyNameByType(HeroGrowthText::Compared[i]);
        SetText(prev[i], Language::GetLanguageById(WordAttribute, name, before[i]));
        if (Engine::UILabel* l = curr[i]) {
            l->text(Language::GetLanguageById(WordAttribute, name, after[i]));
            l->color(after[i] > before[i] ? currColor : oldColor);
        }
    }
    // showIndexList counts attributes from one, hence the i + 1: a list holding 1 and 3 turns on
    // arrows 0 and 2 and turns the other two off.
    for (size_t i = 0; i < arrowList.size(); ++i)
        if (Engine::SceneObject* arrow = arrowList[i].get())
            arrow->SetActive(std::find(showIndexList.begin(), showIndexList.end(), i + 1) !=
                             showIndexList.end());

    // True when the old star level was still below the one in the new row. With heroStar 4, an old
    // level of 3 shows the quality name, while 4 blanks the label. The null test must come first,
    // as the row may be missing.
    const bool unlocked = husShenCurrData && old->StarLevel() < husShenCurrData->heroStar;
    SetText(unlockQuality.get(),
            unlocked ? Language::GetLanguageById(
                           WordUnlock, UI::GameUtil::GetColorNameByQuality(husShenCurrData->heroStar))
                     : std::string());
    SetText(unlockQualityTitle.get(), "");
}

void HuaShenSuccessView::CloseHandler() {
    // With no core object there is nothing to animate, so the window closes at once.
    if (!core) {
        RealClose();
        return;
    }
    // Ignores further taps while the closing animation is already under way.
    if (isClose)
        return;
    isClose = true;
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void HuaShenSuccessView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
