/*
 * Turns one-line requests for dialogs, notices, masks and flying texts into views opened through
 * UIMgr and filled in afterwards. UIMgr keeps one view per path, so a repeated request gets the
 * view already open and has to overwrite what the last one left there. Flying texts bypass that
 * list: Fly builds a fresh object for each text, directly or when FlyWordQueue runs a queued one.
 * The Hide calls and StopEffCQueue do nothing when no manager exists, whereas the Show calls log
 * an error.
 */
#include "ui/Alert.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/FlyWordQueue.h"
#include "ui/alert/MaskView.h"
#include "ui/alert/SelectView.h"
#include "ui/alert/TextView.h"
#include "ui/alert/WaitingView.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::UI {

using GameBase::MDebug;

namespace {

// `what` is the Alert call to name in the log; callers give up when this returns null.
UIMgr* Manager(const char* what) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui)
        MDebug::LogError(std::string("Alert.") + what + ": no view manager");
    return ui;
}

// Gets the dialog shared by the Confirm calls, emptied except for title and content. Callers then
// set only the fields they need, so a field added to SelectView has to be reset here too.
SelectView* OpenSelect(const char* what, const std::string& title, const std::string& content) {
    UIMgr* ui = Manager(what);
    if (!ui)
        return nullptr;
    SelectView* view = ui->Open<SelectView>(SelectView::PATH, EUILayer::Select);
    if (!view)
        return nullptr;
    // An open dialog is refilled whole: nothing of the previous question stays.
    view->title = title;
    view->content = content;
    view->confirmText.clear();
    view->cancelText.clear();
    view->cost.reset();
    view->confirmAction = nullptr;
    view->cancelAction = nullptr;
    view->closeAction = nullptr;
    return view;
}

// Stands in for an action that only closes. An empty action means the dialog has no such button,
// so a button without an effect of its own still needs a callable.
void DoNothing() {}

// Builds the object, its panel and its label by hand instead of calling UIMgr::Open. Several texts
// can therefore fly at once, and CloseAll does not count them as views. Without a parent the text
// hangs under the manager's root.
void Fly(FlyWord::Kind kind, const std::string& text, Engine::Vector3 position, int fontSize,
         Engine::Color color, Engine::Color effectColor, Engine::SceneObject* parent,
         std::function<void()> callBack) {
    UIMgr* ui = Manager("FlyWord");
    if (!ui)
        return;
    Engine::SceneObject* item =
        Engine::SceneObject::Create(Alert::FLY_WORD_NAME, parent ? parent : ui->Root());
    item->localPosition(position);
    auto* panel = item->AddComponent<Engine::UIPanel>();
    // Set outright to 760, which puts the text above the dialogs at 740 and below the loading
    // layer at 800, whichever parent it hangs under.
    panel->sortingOrder(static_cast<int32_t>(EUILayer::FlyWord));
    panel->depth(static_cast<int32_t>(EUILayer::FlyWord));
    auto* label = Engine::SceneObject::Create("label", item)->AddComponent<Engine::UILabel>();
    label->fontSize(fontSize);
    label->color(color);
    label->effectColor = effectColor;
    label->text(text);
    auto* word = item->AddComponent<FlyWord>();
    word->kind = kind;
    word->text = text;
    word->color = color;
    word->effectColor = effectColor;
    word->fontSize = fontSize;
    word->error = kind == FlyWord::Kind::Error;
    word->onFinished = std::move(callBack);
}

}  // namespace

SelectView* Alert::Confirm(const std::string& title, const std::string& content,
                           std::function<void()> confirm) {
    SelectView* view = OpenSelect("Confirm", title, content);
    if (view)
        view->confirmAction = std::move(confirm);
    return view;
}

SelectView* Alert::Confirm(const std::string& title, const std::string& content,
                           const std::string& confirmText, std::function<void()> confirm) {
    SelectView* view = OpenSelect("Confirm", title, content);
    if (!view)
        return nullptr;
    view->confirmText = confirmText;
    view->confirmAction = std::move(confirm);
    view->closeAction = DoNothing;
    return view;
}

SelectView* Alert::Confirm(const std::string& title, const std::string& content,
                           std::optional<Game::GameResData> cost, std::function<void()> confirm,
                           std::function<void()> cancel) {
    SelectView* view = OpenSelect("Confirm", title, content);
    if (!view)
        return nullptr;
    view->cost = std::move(cost);
    view->confirmAction = std::move(confirm);
    view->cancelAction = std::move(cancel);
    return view;
}

SelectView* Alert::Confirm(const std::string& title, const std::string& content,
                           const std::string& confirmText, const std::string& cancelText,
                           std::function<void()> confirm, std::function<void()> cancel) {
    SelectView* view = OpenSelect("Confirm", title, content);
    if (!view)
        return nullptr;
    view->confirmText = confirmText;
    view->cancelText = cancelText;
    view->confirmAction = std::move(confirm);
    // An empty `cancel` still leaves the cancel button in place, unlike in the overload that takes
    // a cost.
    view->cancelAction = cancel ? std::move(cancel) : std::function<void()>(DoNothing);
    return view;
}

SelectView* Alert::ConfirmWithClose(const std::string& title, const std::string& content,
                                    std::function<void()> confirm, std::function<void()> close) {
    SelectView* view = OpenSelect("ConfirmWithClose", title, content);
    if (!view)
        return nullptr;
    view->confirmAction = std::move(confirm);
    view->closeAction = close ? std::move(close) : std::function<void()>(DoNothing);
    return view;
}

TextView* Alert::ConfirmFunctionNotAvailable(const std::string& text) {
    UIMgr* ui = Manager("ConfirmFunctionNotAvailable");
    if (!ui)
        return nullptr;
    TextView* view = ui->Open<TextView>(TextView::ERROR_PATH, EUILayer::Select);
    if (view)
        view->SetText(text);
    return view;
}

TextView* Alert::Help(uint32_t wordId) {
    UIMgr* ui = Manager("Help");
    if (!ui)
        return nullptr;
    TextView* view = ui->Open<TextView>(TextView::HELP_PATH);
    if (view)
        view->SetText(GameBase::Language::Language::GetLanguageById(wordId));
    return view;
}

std::string Alert::ErrorSound() {
    return Game::GameData::GetGameData().soundUIErr;
}

// The reply code doubles as the word id: 0 returns false and shows nothing, while 5 flies word 5
// and returns true. The mask is hidden only for a refusal, so on success the caller has to close
// it.
bool Alert::FlyRetErr(uint32_t ret, bool hideMask) {
    if (ret == 0)
        return false;
    if (hideMask)
        HideMaskView();
    FlyWordErr(GameBase::Language::Language::GetLanguageById(ret));
    return true;
}

void Alert::FlyWordErr(const std::string& text) {
    // Fly checks for the manager as well, but without this check the error sound would play with
    // no text on screen.
    if (!Manager("FlyWordErr"))
        return;
    Fly(FlyWord::Kind::Error, text, {0, 0, 0}, FlyWord::FONT_SIZE, Engine::Color(1, 1, 1, 1),
        Engine::Color(0, 0, 0, 1), nullptr, {});
    SoundMgr::PlayUISound(ErrorSound());
}

void Alert::FlyWordsB(const std::string& text) {
    Fly(FlyWord::Kind::Info, text, {0, 0, 0}, FlyWord::FONT_SIZE, Engine::Color(1, 1, 1, 1),
        Engine::Color(0, 0, 0, 1), nullptr, {});
}

void Alert::FlyWordsProperty(const std::string& text) {
    FlyWordsProperty(text, {0, 0, 0});
}

void Alert::FlyWordsProperty(const std::string& text, Engine::Vector3 position, int fontSize,
                             Engine::Color fontColor, Engine::Color effectColor, Engine::SceneObject* parent,
                             std::function<void()> callBack) {
    UIMgr* ui = Manager("FlyWordsProperty");
    if (!ui)
        return;
    // The queue is a component on the manager's own object, added with the first property text,
    // and so lives no longer than the manager.
    FlyWordQueue* queue = ui->gameObject()->GetComponent<FlyWordQueue>();
    if (!queue)
        queue = ui->gameObject()->AddComponent<FlyWordQueue>();
    Engine::Ref<Engine::SceneObject> where(parent);
    // A null `where` can mean that no parent was given or that the parent has since been
    // destroyed. This flag tells them apart: the first flies under the root, the second is dropped
    // and its callBack never runs.
    const bool hadParent = parent != nullptr;
    // The text and colours are captured by value because the entry may run long after this call
    // returns. The callBack is moved out when it runs, so an entry is good for one run.
    queue->Push([=, callBack = std::move(callBack)]() mutable {
        // A parent that went away while the text waited drops it.
        if (hadParent && !where)
            return;
        Fly(FlyWord::Kind::Property, text, position, fontSize, fontColor, effectColor, where.get(),
            std::move(callBack));
    });
}

void Alert::StopEffCQueue() {
    if (UIMgr* ui = UIMgr::Instance())
        if (FlyWordQueue* queue = ui->gameObject()->GetComponent<FlyWordQueue>())
            queue->Clear();
}

Engine::SceneObject* Alert::ShowWaitingView() {
    UIMgr* ui = Manager("ShowWaitingView");
    if (!ui)
        return nullptr;
    WaitingView* view = ui->Open<WaitingView>(WaitingView::PATH, EUILayer::Loading);
    if (!view)
        return nullptr;
    // The view may already be open with a description from an earlier caller.
    view->description.clear();
    return view->gameObject();
}

void Alert::HideWaitingView() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->Close(WaitingView::PATH);
}

Engine::SceneObject* Alert::ShowMaskView(float seconds) {
    UIMgr* ui = Manager("ShowMaskView");
    if (!ui)
        return nullptr;
    MaskView* view = ui->Open<MaskView>(MaskView::PATH, EUILayer::Loading);
    if (!view)
        return nullptr;
    // A mask that is already up takes the new limit in place of its old one, even when the new one
    // is shorter.
    view->SetTimeLimit(seconds);
    return view->gameObject();
}

void Alert::HideMaskView() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->Close(MaskView::PATH);
}

Engine::SceneObject* Alert::ShowAutoFindPathView(bool show) {
    UIMgr* ui = Manager("ShowAutoFindPathView");
    if (!ui)
        return nullptr;
    // Null is the normal result of hiding, so callers can't read it as a failure.
    if (!show) {
        ui->Close(AUTO_FIND_PATH_VIEW);
        return nullptr;
    }
    return ui->Open(AUTO_FIND_PATH_VIEW, EUILayer::FlyWord);
}

// Each thread has its own handler; one installed on another thread is not seen here.
thread_local Alert::BuyGameResHandler Alert::showBuyGameRes;

void Alert::ShowBuyGameRes(uint32_t textWord, const Game::GameResData& res) {
    if (!showBuyGameRes) {
        GameBase::MDebug::LogWarning("Alert.ShowBuyGameRes: no buy prompt for " + res.ToString());
        return;
    }
    // Runs a copy, so a handler that replaces or clears showBuyGameRes does not destroy the
    // function being executed.
    BuyGameResHandler handler = showBuyGameRes;
    handler(GameBase::Language::Language::GetLanguageById(textWord), res);
}

void Alert::ShowBuyEnergy(uint32_t titleWord) {
    constexpr uint32_t EnergyItem = 121000070;
    // The count is 0 because the request only names which item to sell.
    ShowBuyGameRes(titleWord, Game::GameResData(Game::EGameResType::ITEM, EnergyItem, 0));
}

}  // namespace Zel::UI
