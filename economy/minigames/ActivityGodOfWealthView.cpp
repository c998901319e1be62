/*
 * Turns one activity record into the state of the welcome button and the cornucopia, and sends the
 * requests their clicks lead to. SetData is the hub: it stores the record, sets the fill sprite
 * and the texts, then picks one of three button states: used up, cooling down or ready. The slots
 * are fixed: everydonevalues holds today's welcomes, the counted welcomes and the cooldown end,
 * values holds the daily limit and the cornucopia size. The click handlers change no counts, so
 * new numbers show only when SetData runs again.
 */
#include "economy/minigames/ActivityGodOfWealthView.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/EGameResType.h"
#include "game/GameProxy.h"
#include "items/tips/TipsAlerts.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;
using Model::At;

// Gives null when the root, the child or the component is absent, so a field filled from it can be
// null.
template <class T>
T* Find(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

// Slot 1 of both lists: the counted welcomes against the size. SetData and the cornucopia dialog
// share this test, so the glow and the confirm button follow the same rule.
bool Full(const Protocol::ClientActivity& data) {
    return At(data.everydonevalues(), 1) == At(data.values(), 1);
}
}  // namespace

void ActivityGodOfWealthView::Awake() {
    BindBase();
    Engine::SceneObject* root = gameObject();
    m_labelTodayTimes = Find<Engine::UILabel>(root, "m_labelTodayTimes");
    m_labelTips = Find<Engine::UILabel>(root, "m_labelTips");
    texture_bg = Find<Engine::UITexture>(root, "texture_bg");
    m_btnWelcomeGod = Find<Engine::UISprite>(root, "m_btnWelcomeGod");
    m_labelWelcomeGod = Find<Engine::UILabel>(root, "m_btnWelcomeGod/m_labelWelcomeGod");
    m_labelCdTimer = Find<Engine::UILabel>(root, "m_btnWelcomeGod/m_labelCdTimer");
    m_spriteBox = Find<Engine::UISprite>(root, "m_spriteBox");
    m_spriteGodStatus = Find<Engine::UISprite>(root, "m_spriteBox/m_spriteGodStatus");
    boxEffect = root->Find("m_spriteBox/boxEffect");
    godEffect = root->Find("godEffect");
    RegisterMessage("ClickWelcomeGodHandler",
                    [this](const Engine::MessageArg&) { ClickWelcomeGodHandler(); });
    RegisterMessage("ClickCornucopiaHandler",
                    [this](const Engine::MessageArg&) { ClickCornucopiaHandler(); });
}

void ActivityGodOfWealthView::Start() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        Engine::SceneObject* window = ui->Get(Controller::ActivityController::ACTIVITY_VIEW);
        if (godEffect)
            ui->AddEffect(godEffect.get(), GodEffect, window, true);
        if (boxEffect)
            ui->AddEffect(boxEffect.get(), BoxEffect, window, true);
    }
    if (godEffect)
        godEffect->SetActive(false);
    // If SetData ran before Start, CanGetReward already holds its result and the glow must keep
    // it.
    if (boxEffect)
        boxEffect->SetActive(CanGetReward);
    UI::UIUtil::SetLanguageTexture(texture_bg.get(), std::string("texture/") + TEXTURE_BG);
    if (m_labelWelcomeGod)
        m_labelWelcomeGod->text(Language::GetLanguageById(WordWelcome));
}

void ActivityGodOfWealthView::OnDestroy() {
    // The clock task reads clientData and the labels of this view, so it must end with it.
    StopCoroutine(CdTimerTask);
}

// Without a reward ready, 1 welcome gives gold_status0, 4 give gold_status3, and 9 still give
// gold_status3. Zero is handled before the subtraction because the unsigned 0 - 1 would wrap to a
// huge stage.
std::string ActivityGodOfWealthView::StatusSprite(uint32_t totalTimes, bool canGetReward) {
    if (canGetReward)
        return "gold_status4";
    if (totalTimes == 0)
        return {};
    return "gold_status" + std::to_string(std::min(totalTimes - 1, LastPartStage));
}

void ActivityGodOfWealthView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    clientData = data;
    // The clock of the previous record has to stop first: when it runs out it calls ResetBtnColor,
    // which would undo a grey set further down.
    StopCoroutine(CdTimerTask);
    const uint32_t totalTimes = At(data->everydonevalues(), 1);
    const uint32_t size = At(data->values(), 1);
    const bool full = Full(*data);
    CanGetReward = full;
    SetCornucopiaStatus(totalTimes, full);
    if (m_labelTips) {
        if (full) {
            m_labelTips->text(Language::GetLanguageById(WordFull));
        } else {
            const std::string hint =
                data->childdesc_l_size() > 0 ? Model::ActivityText(data->childdesc_l(0)) : "";
            // Size 8 with 5 counted leaves 3. The test keeps the unsigned subtraction from
            // wrapping when the count is past the size.
            const uint32_t missing = size > totalTimes ? size - totalTimes : 0;
            m_labelTips->text(
                Model::ActivityPlaceValues(hint, {std::to_string(data->value()), std::to_string(missing)}));
        }
    }
    const uint32_t today = At(data->everydonevalues(), 0);
    if (m_labelTodayTimes)
        m_labelTodayTimes->text(Language::GetLanguageById(WordToday, today, At(data->values(), 0)));
    // The daily limit is tested before the cooldown, so after the last welcome of the day the
    // button is grey with no clock.
    if (today == At(data->values(), 0)) {
        SetTimeOver();
        return;
    }
    if (CooldownRuns()) {
        if (m_labelCdTimer)
            m_labelCdTimer->gameObject()->SetActive(true);
        Grey(true);
        StartCoroutine(StartCdTimer(), CdTimerTask);
        return;
    }
    ResetBtnColor();
}

// A record with fewer than three everydonevalues has no cooldown end and counts as not cooling
// down. SetData and the welcome click both ask here.
bool ActivityGodOfWealthView::CooldownRuns() const {
    const Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    return clientData && clientData->everydonevalues_size() >= 3 && proxy &&
           proxy->CanShowCd(clientData->everydonevalues(2));
}

void ActivityGodOfWealthView::SetCornucopiaStatus(uint32_t totalTimes, bool canGetReward) {
    if (boxEffect)
        boxEffect->SetActive(canGetReward);
    if (!m_spriteGodStatus)
        return;
    // With no counted welcomes the sprite is hidden, so the empty name StatusSprite may return
    // then needs no picture.
    m_spriteGodStatus->gameObject()->SetActive(totalTimes != 0);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        m_spriteGodStatus->atlas(ui->GetAtlas("activityonline"));
    const std::string sprite = StatusSprite(totalTimes, canGetReward);
    if (!sprite.empty()) {
        m_spriteGodStatus->spriteName(sprite);
        m_spriteGodStatus->MakePixelPerfect();
    }
}

void ActivityGodOfWealthView::Grey(bool grey) {
    if (m_btnWelcomeGod)
        m_btnWelcomeGod->color(grey ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor);
    if (m_labelWelcomeGod)
        m_labelWelcomeGod->color(grey ? Engine::Color(0, 0, 0, 1) : Engine::Color(1, 1, 1, 1));
}

void ActivityGodOfWealthView::SetTimeOver() {
    if (m_labelCdTimer)
        m_labelCdTimer->gameObject()->SetActive(false);
    Grey(true);
}

void ActivityGodOfWealthView::ResetBtnColor() {
    if (m_labelCdTimer)
        m_labelCdTimer->gameObject()->SetActive(false);
    Grey(false);
}

Engine::Task ActivityGodOfWealthView::StartCdTimer() {
    for (;;) {
        // Widened to signed 64 bits so that a passed end goes negative instead of wrapping. With
        // an end of 1000, second 998 shows 2, second 1000 shows 0, and 1001 gives -1, which frees
        // the button.
        const int64_t remaining = int64_t{At(clientData->everydonevalues(), 2)} - Now();
        if (remaining < 0) {
            ResetBtnColor();
            co_return;
        }
        if (m_labelCdTimer)
            m_labelCdTimer->text(UI::TimeUtil::FormatTimeToDHMS(remaining));
        co_await Engine::WaitSeconds(1.0);
    }
}

void ActivityGodOfWealthView::ClickWelcomeGodHandler() {
    if (!clientData || CooldownRuns())
        return;
    // A full cornucopia has to be claimed before another welcome is requested.
    if (CanGetReward) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordClaimFirst));
        return;
    }
    if (godEffect) {
        // Switching it off and on again restarts the effect if it is still active from an earlier
        // click.
        godEffect->SetActive(false);
        godEffect->SetActive(true);
    }
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestWelcomeGod(clientData->id(), 0);
}

// The dialog opens whether or not the cornucopia is full, so the player can look at the gold in it
// beforehand; only the confirm button depends on the fill.
void ActivityGodOfWealthView::ClickCornucopiaHandler() {
    if (!clientData)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* alert = ui ? ui->Open<Tips::View::RewardAlertView>(RewardAlertPath) : nullptr;
    if (!alert)
        return;
    Game::GameResData gold;
    gold.eGameResType = Game::EGameResType::RES;
    gold.subId = static_cast<uint32_t>(Game::EBaseResType::Gold);
    gold.count = clientData->value();
    const uint32_t id = clientData->id();
    // Captures the id by value and not the view, so confirming works even if the view has gone or
    // holds another record by then.
    alert->SetData(WordBoxTitle, WordBoxText, WordBoxConfirm, {gold}, [id] {
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(id, 0, "", 1);
    });
    alert->SetConfirmEnable(Full(*clientData));
}

}  // namespace Zel::Activity::View
