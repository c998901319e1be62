/*
 * Fills one button of the chapter list from its activity record and keeps its look in step with
 * whether it can be entered. SetTempletValue is the main path: it finds the parts through Bind,
 * stores the record, picks the god-challenge or activity look, lets IsOpening set tint and notice,
 * then starts the pop-in. IsOpening reads the stored record, so that must be in place first.
 * PlayUnlockReveal runs apart from this as a coroutine, and OnWillRenderObject and Update share
 * two time stamps that decide whether labelNode shows.
 */
#include "campaign/mapnew/ChapterBtnView.h"

#include "campaign/mapnew/MapController.h"
#include "engine/Time.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using GameBase::Language::Language;

// Accepts null because the parts come from lookups by path, and switches the whole object on or
// off, not just the component.
void Show(Engine::Component* c, bool on) {
    if (c)
        c->gameObject()->SetActive(on);
}
}  // namespace

void ChapterBtnView::Awake() {
    Bind();
}

void ChapterBtnView::Bind() {
    // Awake and SetTempletValue may come in either order; whichever is first does the lookups and
    // the other returns here.
    if (_bound)
        return;
    _bound = true;
    Engine::SceneObject* self = gameObject();
    m_teChapterBg = Engine::UIBinder(self).TryGet<Engine::UITexture>("m_teChapterBg");
    m_texHero = Engine::UIBinder(self).TryGet<Engine::UITexture>("m_texHero");
    m_spChapterNameBG = Engine::UIBinder(self).TryGet<Engine::UISprite>("m_spChapterNameBG");
    m_spClear = Engine::UIBinder(self).TryGet<Engine::UISprite>("m_spClear");
    m_teChapterBgFrame = Engine::UIBinder(self).TryGet<Engine::UISprite>("m_teChapterBgFrame");
    m_spLock = Engine::UIBinder(self).TryGet<Engine::UISprite>("m_spLock");
    m_tranChapterModelRoot = self->Find("m_tranChapterModelRoot");
    m_tranLockModelRoot = self->Find("m_tranLockModelRoot");
    m_wiStarCount = Engine::UIBinder(self).TryGet<Engine::UIWidget>("m_wiStarCount");
    m_lbStarCount = Engine::UIBinder(self).TryGet<Engine::UILabel>("m_wiStarCount/m_lbStarCount");
    m_CenterOnChild = self->GetComponentInParent<Engine::UICenterOnChild>();
    m_lbChapterNo = Engine::UIBinder(self).TryGet<Engine::UILabel>("m_containerChapterInfo/m_lbChapterNo");
    m_lbChapterName =
        Engine::UIBinder(self).TryGet<Engine::UILabel>("m_containerChapterInfo/m_lbChapterName");
    m_lbUnlockCondition =
        Engine::UIBinder(self).TryGet<Engine::UILabel>("m_containerChapterInfo/m_lbUnlockCondition");
    m_labelActivityName1 =
        Engine::UIBinder(self).TryGet<Engine::UILabel>("m_containerActivityInfo/m_labelActivityName1");
    m_labelActivityCondition =
        Engine::UIBinder(self).TryGet<Engine::UILabel>("m_containerActivityInfo/m_labelActivityCondition");
    m_labelActivityNameBG1 =
        Engine::UIBinder(self).TryGet<Engine::UISprite>("m_containerActivityInfo/m_labelActivityNameBG1");
    m_labelActivityNameBG2 =
        Engine::UIBinder(self).TryGet<Engine::UISprite>("m_containerActivityInfo/m_labelActivityNameBG2");
    unOpenDescLabel = Engine::UIBinder(self).TryGet<Engine::UILabel>("unOpenDescLabel");
    m_spriteHasChestToReceiveReminder =
        Engine::UIBinder(self).TryGet<Engine::UISprite>("m_spriteHasChestToReceiveReminder");
    m_goGodChallengeEffNode = self->Find("m_goGodChallengeEffNode");
    m_goActivityEffNode = self->Find("m_goActivityEffNode");
    effectNodeGod = self->Find("m_goGodChallengeEffNode/effectNodeGod");
    effectNodeActivity = self->Find("m_goActivityEffNode/effectNodeActivity");
    m_containerChapterInfo = Engine::UIBinder(self).TryGet<Engine::UIWidget>("m_containerChapterInfo");
    m_containerActivityInfo = Engine::UIBinder(self).TryGet<Engine::UIWidget>("m_containerActivityInfo");
    labelNode = self->Find("labelNode");
    m_tsChallengeScale = self->GetComponent<Engine::TweenScale>();
}

// The label texts and looping in of the effects happen on the first enable; _decorated keeps a
// later hide and show from stacking second copies of the effects on the same nodes.
void ChapterBtnView::OnEnable() {
    if (_decorated)
        return;
    _decorated = true;
    if (m_spClear)
        for (Engine::UILabel* label : m_spClear->gameObject()->GetComponentsInChildren<Engine::UILabel>(true))
            UI::UIUtil::SetText(label->gameObject(), Language::GetLanguageById(10170216));
    // Both effects are added with the list view as their owner argument, so a button enabled while
    // that view is not registered gets its label texts but no effects.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* list = ui ? ui->Get(LIST_VIEW) : nullptr;
    if (!list)
        return;
    if (effectNodeGod)
        ui->AddEffect(effectNodeGod.get(), "ui_activity_sjtz", list, true);
    if (effectNodeActivity)
        ui->AddEffect(effectNodeActivity.get(), "ui_activity_mjfy", list, true);
}

void ChapterBtnView::SetTempletValue(std::shared_ptr<Model::ActivityInfo> chapter, int32_t index,
                                     float delayUnit) {
    // Needed before any part is touched: without it each part would still be null on a copy whose
    // Awake has not run, and the null checks below would quietly skip everything.
    Bind();
    m_ActivityInfo = std::move(chapter);
    if (!m_ActivityInfo || !m_ActivityInfo->data)
        return;
    const Model::ActivityData& row = *m_ActivityInfo->data;
    // A god challenge is open on every day of the week, while an activity chapter asks the
    // controller about today. Both effect nodes are set in both branches, so a button reused for
    // the other kind does not keep the old glow.
    if (m_ActivityInfo->IsChallengeInfo()) {
        m_MapSubType = Game::EMapSubType::GodChallenge;
        if (m_goActivityEffNode)
            m_goActivityEffNode->SetActive(false);
        if (m_goGodChallengeEffNode)
            m_goGodChallengeEffNode->SetActive(true);
        IsOpening(true);
    } else {
        m_MapSubType = Game::EMapSubType::Activity;
        if (m_goActivityEffNode)
            m_goActivityEffNode->SetActive(true);
        if (m_goGodChallengeEffNode)
            m_goGodChallengeEffNode->SetActive(false);
        IsOpening(Controller::MapController::ActivityChapterIsOpenDayOfWeek(row));
    }
    // The flag starts out true, so a button counts as locked until it has been given a record with
    // data.
    m_bIsLocked = false;
    // The picture of the player's language; none when the content lacks it.
    if (m_texHero)
        m_texHero->material(Hero::Model::HeroUtil::LoadHeroBodyMat(std::string_view(row.fesIcon))
                                ? "texture_hero/" + row.fesIcon + "/b0_m"
                                : std::string());
    // The widgets for chapter number and conditions are not used by these two kinds of chapter, so
    // they are hidden whatever the prefab or an earlier record left on.
    Show(m_lbUnlockCondition.get(), false);
    Show(m_labelActivityCondition.get(), false);
    const std::string name = Language::GetLanguageById(row.notesUIWordsID);
    if (m_lbChapterName)
        m_lbChapterName->text(name);
    if (m_labelActivityName1)
        m_labelActivityName1->text(name);
    Show(m_lbChapterNo.get(), false);
    Show(m_labelActivityName1.get(), true);
    Show(m_labelActivityNameBG1.get(), true);
    Show(m_labelActivityNameBG2.get(), true);
    // The two containers exclude each other. The name was written to a label in each, but with
    // this one off the player reads m_labelActivityName1.
    if (m_containerChapterInfo)
        m_containerChapterInfo->gameObject()->SetActive(false);
    if (m_containerActivityInfo)
        m_containerActivityInfo->gameObject()->SetActive(true);
    ResetHasChestToReceiveReminder();
    if (m_tsChallengeScale) {
        // Buttons pop in one after another: with a delayUnit of 0.1, index 0 starts at once and
        // index 3 after 0.3 seconds. The reset makes a reused button play from the start again.
        m_tsChallengeScale->delay = static_cast<float>(index) * delayUnit;
        m_tsChallengeScale->ResetToBeginning();
        m_tsChallengeScale->PlayForward();
    }
}

// Works in two passes: first the day's answer passed in, then the function's own unlock, which can
// only make the button greyer. A closed function therefore replaces the text of a closed day, and
// an open one leaves the first pass as it was.
void ChapterBtnView::IsOpening(bool value) {
    _isOpening = value;
    Engine::Color tint = UI::UIUtil::BTN_ENABLE_COLOR;
    if (value) {
        Show(unOpenDescLabel.get(), false);
    } else {
        if (unOpenDescLabel)
            unOpenDescLabel->text(Language::GetLanguageById(10171101));
        Show(unOpenDescLabel.get(), true);
        tint = UI::UIUtil::BTN_DISABLE_COLOR;
    }
    if (m_texHero)
        m_texHero->color(tint);
    // Without a record there is no function to look up, so the tint and notice of the first pass
    // stand.
    if (!m_ActivityInfo || !m_ActivityInfo->data)
        return;
    const uint32_t function = m_ActivityInfo->data->functionId;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // A missing GameProxy counts as a closed function, so the button falls through to the grey
    // state.
    if (game && game->FunctionIsOpen(static_cast<Game::FunctionType>(function), false))
        return;
    auto row = Game::FunctionData::GetFunctionData(function);
    // The notice names the player level the function needs, or 0 when the function has no row.
    if (unOpenDescLabel)
        unOpenDescLabel->text(Language::GetLanguageById(10170202, row ? row->playerLevel : 0));
    Show(unOpenDescLabel.get(), true);
    if (m_texHero)
        m_texHero->color(UI::UIUtil::BTN_DISABLE_COLOR);
}

// Hides the chest mark, both when a record is set and when GetChapterRewardSuccessHandler reports
// a claimed reward.
void ChapterBtnView::ResetHasChestToReceiveReminder() {
    if (m_spriteHasChestToReceiveReminder)
        m_spriteHasChestToReceiveReminder->gameObject()->SetActive(false);
}

// The node is wrapped in a Ref because the task outlives this call; the task tests it before each
// move, so the node may vanish halfway.
void ChapterBtnView::PlayUnlockReveal(Engine::SceneObject* effectNode) {
    StartCoroutine(UnlockReveal(Engine::Ref<Engine::SceneObject>(effectNode)), "UnlockReveal");
}

Engine::Task ChapterBtnView::UnlockReveal(Engine::Ref<Engine::SceneObject> effectNode) {
    UI::SoundMgr::PlayEff(gameObject(), "/effect/ui_zhangjiejihuo");
    // Background and name plate get their full colour before the grey copy is made, so the wipe
    // has the coloured picture to uncover.
    if (m_teChapterBg)
        m_teChapterBg->color(UI::UIUtil::NormalColor);
    if (m_spChapterNameBG)
        m_spChapterNameBG->color(UI::UIUtil::NormalColor);
    if (!m_teChapterBg)
        co_return;
    // A grey copy of the background over it, wiped away upwards to reveal the coloured one.
    Engine::SceneObject* bg = m_teChapterBg->gameObject();
    Engine::SceneObject* maskObject = Engine::SceneObject::Instantiate(bg, bg->parent());
    maskObject->name("mask");
    maskObject->localRotation(Engine::Quaternion::Euler(0, 180, -180));
    maskObject->localPosition(bg->localPosition());
    auto* mask = maskObject->GetComponent<Engine::UITexture>();
    mask->color(UI::UIUtil::BTN_DISABLE_COLOR);
    mask->type = Engine::UISprite::Type::Filled;
    mask->fillDirection = Engine::UISprite::FillDirection::Vertical;
    mask->invert = true;
    mask->fillAmount(1);
    // One depth above the background, so that the grey copy is drawn in front of it.
    mask->depth(m_teChapterBg->depth() + 1);
    // Each pass removes 5.5% of the height and lifts the effect node by the same amount, which
    // keeps it on the edge of the wipe. With a height of 200 that is 11 units a pass; going from 1
    // to 0 takes 19 passes, about 0.57 seconds at 0.03 each.
    constexpr float step = 0.055f;
    const Engine::Vector3 shift{0, static_cast<float>(mask->height()) * step, 0};
    const Engine::Ref<Engine::SceneObject> wipe(maskObject);
    co_await Engine::WaitSeconds(0.2);
    // The wipe ends early when the mask has gone (the list was rebuilt meanwhile).
    while (wipe && mask->fillAmount() > 0) {
        mask->fillAmount(mask->fillAmount() - step);
        if (effectNode)
            effectNode->localPosition(effectNode->localPosition() + shift);
        co_await Engine::WaitSeconds(0.03);
    }
}

// Stamps the time of the latest draw; while the button is not drawn the stamp stays as it is.
void ChapterBtnView::OnWillRenderObject() {
    curtTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
}

void ChapterBtnView::Update() {
    // A stamp that moved since the last Update means the button was drawn in between. Say the
    // stamps are 12.47 and then 12.50: they differ and labelNode shows; with no draw before the
    // next Update both are 12.50 and it hides. Before the first draw both are 0, so it starts
    // hidden.
    if (labelNode)
        labelNode->SetActive(lastTime != curtTime);
    // Must follow the comparison, or the two stamps would always be equal and labelNode would
    // never show.
    lastTime = curtTime;
}

}  // namespace Zel::MapNew::View
