/*
 * Drives one chapter row of the achievement screen, which either shows stars and rewards or acts
 * as a selectable entry for auto-sweep or reset. SetInfo must come first, since it records the
 * chapter id and the resting label positions that ChangeShow relies on. ChangeShow then enters or
 * leaves a mode, and update_select_data carries the row's tick into the shared store. The count
 * shown in a mode is read back from the store, so edits made in the stage picker appear once the
 * picker reports to the row.
 */
#include "campaign/mapnew/ChapterAchievableTemplate.h"

#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterAchievableView.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "game/CSVCells.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Controller::ChapterAchievableController;
using Game::EMapSubType;
using GameBase::Language::Language;

ChapterAchievableController& Store() {
    return ChapterAchievableController::getInstance();
}

void Place(Engine::UILabel* label, Engine::Vector3 position) {
    if (label)
        label->gameObject()->localPosition(position);
}

// Can be null, for instance without a UI manager, so each caller tests the result.
ChapterAchievableView* Screen() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<ChapterAchievableView>(ChapterAchievableView::PrefabPath) : nullptr;
}
}  // namespace

void ChapterAchievableTemplate::Awake() {
    Engine::SceneObject* self = gameObject();
    chapterName = Engine::UIBinder(self).TryGet<Engine::UILabel>("chapterName");
    chapterStar = Engine::UIBinder(self).TryGet<Engine::UILabel>("chapterStar");
    chapterState = Engine::UIBinder(self).TryGet<Engine::UILabel>("chapterState");
    chapterReward = Engine::UIBinder(self).TryGet<Engine::UILabel>("chapterReward");
    goBtn = self->Find("goBtn");
    go = Engine::UIBinder(self).TryGet<Engine::UILabel>("goBtn/go");
    reminder = self->Find("reminder");
    RegisterMessage("click_select", [this](const Engine::MessageArg&) { click_select(); });
    RegisterMessage("ClickGo", [this](const Engine::MessageArg&) { ClickGo(); });
}

bool ChapterAchievableTemplate::Ticked() const {
    return sp_gou && sp_gou->activeSelf();
}
bool ChapterAchievableTemplate::RewardHintShown() const {
    return chapterReward && chapterReward->gameObject()->activeSelf();
}

void ChapterAchievableTemplate::SetInfo(std::shared_ptr<Model::ChapterInfo> chapter, EMapSubType type) {
    if (!chapter || !chapter->data)
        return;
    mapType = type;
    info = std::move(chapter);
    gotStar = info->GetGotStar(type);
    totalStar = info->GetTotalStar(type);
    if (chapterName)
        chapterName->text(Language::GetLanguageById(14841001, info->data->chapterID,
                                                    Language::GetLanguageById(info->data->nameUIWordsID)));
    if (chapterStar)
        chapterStar->text(Zel::Format("{0}/{1}", gotStar, totalStar));
    if (chapterState)
        chapterState->text(gotStar == totalStar ? Language::GetLanguageById(14844004) : std::string());
    if (chapterReward)
        chapterReward->text(Language::GetLanguageById(14844005));
    const bool a = MapNewUtil::CheckRewardGet(*info, type);
    const bool b = MapNewUtil::CheckMapRewardGet(*info, type);
    // Stage rewards count only on the Normal and Hard tracks; on other tracks the chapter reward
    // alone decides.
    const bool hint = (type == EMapSubType::Normal || type == EMapSubType::Hard) ? a || b : a;
    // A chapter with 30 of 30 stars and nothing to collect hides its button; 29 of 30, or a
    // waiting reward, keeps it.
    isShow = hint || gotStar != totalStar;
    if (reminder)
        reminder->SetActive(hint);
    if (chapterReward)
        chapterReward->gameObject()->SetActive(hint);
    reminderShow = hint;
    if (go)
        go->text(Language::GetLanguageById(hint ? 14844022 : 10110006));
    // The chapter id is taken from the object's name, so whoever creates the row has to name it
    // after the chapter. A name that is not a number gives 0.
    chapterid = Game::CSVCells::TryParse<uint32_t>(gameObject()->name()).value_or(0);
    // Positions are recorded only once, from the resting layout. SetInfo may run again while
    // ChangeShow has the labels shifted, and recording them then would make the shift add up.
    if (!once) {
        once = true;
        if (chapterName)
            chapterName_v3 = chapterName->gameObject()->localPosition();
        if (chapterStar)
            chapterStar_v3 = chapterStar->gameObject()->localPosition();
        if (chapterState)
            chapterState_v3 = chapterState->gameObject()->localPosition();
        if (chapterReward)
            chapterReward_v3 = chapterReward->gameObject()->localPosition();
        sp_select = gameObject()->Find("Button/sp_select");
        sp_gou = sp_select ? sp_select->Find("sp_gou") : nullptr;
        sp_bg = sp_select ? sp_select->Find("sp_bg") : nullptr;
        if (sp_select) {
            // The tick box stays hidden until ChangeShow enters a mode.
            sp_select->SetActive(false);
            if (auto* button = sp_select->GetComponent<Engine::UIButton>()) {
                button->onClick.Clear();
                Engine::UILayoutValue::AddMessage(button->onClick, this, "click_select");
            }
        }
        if (goBtn)
            if (auto* button = goBtn->GetComponent<Engine::UIButton>()) {
                button->onClick.Clear();
                Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickGo");
            }
    }
    if (goBtn)
        goBtn->SetActive(isShow);
}

void ChapterAchievableTemplate::ShowStoredCount() {
    auto& lists = Store().getall();
    // Looked up with find, because getMapsInChapter would add an empty entry for each chapter
    // shown, and ChangeShow would then take the chapter as chosen. With 2 stages stored out of 5
    // that have a limit, the label reads 2/5.
    auto it = lists.find(chapterid);
    const int32_t stored = it == lists.end() ? 0 : static_cast<int32_t>(it->second.size());
    if (chapterStar)
        chapterStar->text(Zel::Format("{0}/{1}", stored, selectCount));
}

// Switches the row's look only. The store's curr_type must already be set to the same mode, since
// the count and the selection test below read it from there.
void ChapterAchievableTemplate::ChangeShow(Game::EGuaJiORChongZhi mode, bool isFinish) {
    is_finish = isFinish;
    if (mode == Game::EGuaJiORChongZhi::None) {
        if (sp_select)
            sp_select->SetActive(false);
        Place(chapterName.get(), chapterName_v3);
        Place(chapterStar.get(), chapterStar_v3);
        Place(chapterState.get(), chapterState_v3);
        Place(chapterReward.get(), chapterReward_v3);
        // In a mode this label showed the selection count, so the stars are put back, asked afresh
        // from the chapter.
        if (info && chapterStar)
            chapterStar->text(Zel::Format("{0}/{1}", info->GetGotStar(mapType), info->GetTotalStar(mapType)));
        if (reminder)
            reminder->SetActive(reminderShow);
        changeGoTxt(mode);
        return;
    }
    if (reminder)
        reminder->SetActive(false);
    Place(chapterName.get(), chapterName_v3 + offset_v3);
    Place(chapterStar.get(), chapterStar_v3 + offset_v3);
    Place(chapterState.get(), chapterState_v3 + offset_v3);
    // The reward label is moved far off instead of being deactivated, because RewardHintShown
    // reads its active state and changeGoTxt needs that answer when the mode ends.
    Place(chapterReward.get(), chapterReward_v3 + offset_v3 * 1000.0f);
    if (sp_select)
        sp_select->SetActive(true);
    if (mode == Game::EGuaJiORChongZhi::GuaJi) {
        const bool stored = Store().all.contains(chapterid);
        if (sp_gou)
            sp_gou->SetActive(stored);
        if (stored)
            if (ChapterAchievableView* screen = Screen())
                screen->updateRefreshDiamond();
    } else if (sp_gou) {
        sp_gou->SetActive(false);
    }
    // Has to be set before ShowStoredCount, which prints it as the total.
    selectCount = Store().getTotalCanSelect(chapterid);
    ShowStoredCount();
    checkCanSelect();
    changeGoTxt(mode);
}

void ChapterAchievableTemplate::changeGoTxt(Game::EGuaJiORChongZhi mode) {
    if (mode == Game::EGuaJiORChongZhi::None) {
        if (goBtn)
            goBtn->SetActive(isShow);
        if (go)
            go->text(Language::GetLanguageById(RewardHintShown() ? 14844022 : 10110006));
    } else if (is_finish) {
        // SetInfo may have hidden the button for a chapter with nothing left to do, so it is shown
        // again here.
        if (goBtn)
            goBtn->SetActive(true);
        if (go)
            go->text(Language::GetLanguageById(14844023));
    } else if (go) {
        go->text(Language::GetLanguageById(10110006));
    }
}

void ChapterAchievableTemplate::checkCanSelect() {
    const bool any = Store().getCanSelectCount(chapterid) == 1;
    // Auto-sweep needs a finished chapter and a qualifying stage, while reset needs only the stage
    // here. Both select_this and click_select still test is_finish themselves.
    CanSelect = Store().curr_type == Game::EGuaJiORChongZhi::GuaJi ? is_finish && any : any;
    if (sp_bg)
        if (auto* sprite = sp_bg->GetComponent<Engine::UISprite>())
            sprite->color(CanSelect ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
}

void ChapterAchievableTemplate::update_select_txt_show(int32_t num, int32_t total) {
    if (!chapterStar)
        return;
    // Outside a mode the arguments are ignored and the stars from the last SetInfo are shown.
    if (Store().curr_type != Game::EGuaJiORChongZhi::None)
        chapterStar->text(Zel::Format("{0}/{1}", num, total));
    else
        chapterStar->text(Zel::Format("{0}/{1}", gotStar, totalStar));
}

void ChapterAchievableTemplate::select_this(bool flag) {
    if (!is_finish || !CanSelect)
        return;
    // This lookup leaves an empty entry when the chapter had none; update_select_data then either
    // fills it or erases it, depending on the tick.
    const size_t n = Store().getMapsInChapter(chapterid).size();
    if (sp_gou) {
        if (!flag)
            sp_gou->SetActive(n > 0);
        else if (n > 0)
            sp_gou->SetActive(true);
    }
    update_select_data();
}

void ChapterAchievableTemplate::update_select_data() {
    if (Ticked()) {
        is_select_all = true;
        // A list already narrowed down in the picker is kept as it is; only an empty one is filled
        // with every qualifying stage.
        if (Store().getMapsInChapter(chapterid).empty())
            Store().addChapterAllMaps(chapterid);
    } else {
        is_select_all = false;
        // Unticking drops the whole entry, including single picks, so the next tick starts from
        // the full set again.
        Store().delChapterAllMaps(chapterid);
    }
    ShowStoredCount();
}

void ChapterAchievableTemplate::click_select() {
    if (is_finish && CanSelect && sp_gou) {
        // The sprite is flipped first because update_select_data reads the new choice from it.
        sp_gou->SetActive(!sp_gou->activeSelf());
        update_select_data();
    }
    // Runs on every tap, even when the row could not be chosen and nothing changed.
    if (ChapterAchievableView* screen = Screen())
        screen->updateRefreshDiamond();
}

// Called by the stage picker when it closes. The store is not touched, since the picker has
// already written each tick; only the sprite and the count catch up. A true flag leaves
// is_select_all as it was.
void ChapterAchievableTemplate::setGouVisible(bool flag) {
    if (sp_gou)
        sp_gou->SetActive(flag);
    if (!flag)
        is_select_all = false;
    ShowStoredCount();
}

void ChapterAchievableTemplate::ClickGo() {
    // The track and chapter from the last SetInfo are passed on; without a screen the tap does
    // nothing.
    if (ChapterAchievableView* screen = Screen())
        screen->ClickGoChapterHandler(mapType, info);
}

}  // namespace Zel::MapNew::View
