/*
 * Runs two pages that send typed text through the same activity reward request: one for passwords,
 * one for gift codes. Awake binds the parts and registers the click messages, SetData stores the
 * activity id, and ClickConfirm sends that id with the input's text. The password page also runs a
 * one-second countdown, can start with a phrase chosen elsewhere through the proxy's
 * fill_input_pwdid, and opens the password list on demand.
 */
#include "economy/activity/ActivityPasswordView.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityPasswordChat.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "platform/SdkChannelData.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

namespace {
// Starting and cancelling the timer both go by this name, so the two must use the same constant or
// the countdown could not be stopped.
constexpr const char* CountDownCall = "ActivityPasswordView.CountDown";

// The background and the two hero figures the code pages share.
void ShowPictures(Engine::SceneObject* page, const uint32_t (&heroes)[2], Engine::Ref<Engine::UITexture>& bg,
                  Engine::Ref<Engine::UITexture>& hero0, Engine::Ref<Engine::UITexture>& hero1) {
    const Engine::UIBinder b(page);
    bg = b.TryGet<Engine::UITexture>("bg");
    hero0 = b.TryGet<Engine::UITexture>("texture_hero0");
    hero1 = b.TryGet<Engine::UITexture>("texture_hero1");
    ActivityPages::ShowTexture(bg.get(), ActivityPages::CodePageBackground);
    ActivityPages::ShowHeroFigure(hero0.get(), heroes[0]);
    ActivityPages::ShowHeroFigure(hero1.get(), heroes[1]);
}

// Both pages send through here and differ just in what they let through; without a controller the
// click has no effect.
void SendCode(uint32_t id, const std::string& text) {
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(id, 0, text, 1);
}
}  // namespace

void ActivityPasswordView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    input = b.TryGet<Engine::UIInput>("input");
    lbWait = b.TryGet<Engine::UILabel>("lbWait");
    passwordChat = gameObject()->Find("ActivityPasswordChat");
    if (passwordChat)
        passwordChat->SetActive(false);
    if (lbWait)
        lbWait->text("");
    ShowPictures(gameObject(), HeroIds, bg, texture_hero0, texture_hero1);
    const auto channel = Platform::SdkChannelData::GetSdkChannelData();
    ActivityPages::ShowWords(gameObject(), {{"lbTitle", 137000061},
                                            {"lbTips1", 137000062},
                                            {"lbTips2", 137000063},
                                            {"lbDesc1", channel ? channel->passwordWord : 0},
                                            {"lbDesc2", 137000065},
                                            {"btnConfirm/label", 137000066},
                                            {"lbTitleDesc", 137000137},
                                            {"btnShowPanel/label", 10161007}});
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    RegisterMessage("ClickShowPWDPanel", [this](const Engine::MessageArg&) { ClickShowPWDPanel(); });
}

void ActivityPasswordView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    // The base class has already been given the null data; this page then keeps its former id,
    // input and countdown.
    if (!data)
        return;
    m_id = data->id();
    if (input)
        input->value("");
    // A phrase waiting in the proxy is filled in if the password list knows it and its state is
    // not 2. If no phrase exists for the id, the text is empty, isPasswordChat returns 0 and the
    // input stays blank.
    if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
        proxy && proxy->fill_input_pwdid != 0) {
        const std::string text = Model::ActivityProxy::PasswordPhrase(proxy->fill_input_pwdid);
        if (input && proxy->isPasswordChat(text) != 0 && !proxy->isAlreadyGetPasswordChatReward(text))
            input->value(text);
        // Cleared whether or not the phrase was used, so one request fills the input at most once
        // and a later SetData starts blank.
        proxy->fill_input_pwdid = 0;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The activity's value is the server time at which the wait ends: a value of 1000 at server
    // time 940 leaves 60 seconds. The subtraction is done in 64 bits, so an end already past gives
    // a negative number, not a huge one.
    m_wait = int64_t{data->value()} - (game ? game->ServerTimeTicksSEC() : 0);
    // SetData can run again while the timer is going; without this cancel an old countdown could
    // keep running when the new wait is already over.
    CancelInvoke(CountDownCall);
    if (m_wait >= 1) {
        if (lbWait)
            lbWait->text(Language::GetLanguageById(WordWait, UI::TimeUtil::FormatTimeToHHMMSS(m_wait)));
        InvokeRepeating(CountDownCall, 1, 1, [this] { CountDown(); });
    } else if (lbWait) {
        lbWait->text("");
    }
}

void ActivityPasswordView::CountDown() {
    // The last second ends here, so 0 is never displayed. A wait of 3 shows 3 at once, then 2 and
    // 1 on the next two ticks, and the third tick clears the label and stops the timer.
    if (m_wait < 2) {
        m_wait = 0;
        if (lbWait)
            lbWait->text("");
        CancelInvoke(CountDownCall);
        return;
    }
    --m_wait;
    if (lbWait)
        lbWait->text(Language::GetLanguageById(WordWait, UI::TimeUtil::FormatTimeToHHMMSS(m_wait)));
}

void ActivityPasswordView::ClickConfirm() {
    SendCode(m_id, input ? input->value() : std::string());
}

void ActivityPasswordView::ClickShowPWDPanel() {
    if (!passwordChat)
        return;
    // Each click flips the panel, which Awake left hidden. Calling init on every showing is fine,
    // since it returns early once the rows exist.
    const bool show = !passwordChat->activeSelf();
    passwordChat->SetActive(show);
    if (show)
        if (auto* chat = passwordChat->GetComponent<ActivityPasswordChat>())
            chat->init();
}

void ActivityGiftView::Awake() {
    BindBase();
    input = Engine::UIBinder(gameObject()).TryGet<Engine::UIInput>("input");
    if (input)
        input->defaultText(Language::GetLanguageById(137000059));
    ShowPictures(gameObject(), HeroIds, bg, texture_hero0, texture_hero1);
    ActivityPages::ShowWords(
        gameObject(), {{"lbTitleTip", 137000011}, {"btnConfirm/label", 137000134}, {"lbTitle", 137000132}});
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
}

void ActivityGiftView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    // Null data leaves the former id in place, and ClickConfirm would send with that one.
    if (data)
        m_id = data->id();
}

void ActivityGiftView::ClickConfirm() {
    // An empty gift code sends nothing; a password goes as typed, empty or not, and the server judges it.
    const std::string code = input ? input->value() : std::string();
    if (!code.empty())
        SendCode(m_id, code);
}

}  // namespace Zel::Activity::View
