#include "ui/Alert.h"

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/MaskView.h"
#include "ui/alert/SelectView.h"
#include "ui/alert/WaitingView.h"

namespace Zel::UI {

using GameBase::MDebug;

namespace {
UIMgr* Manager(const char* what) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui)
        MDebug::LogError(std::string("Alert.") + what + ": no view manager");
    return ui;
}
}  // namespace

SelectView* Alert::Confirm(const std::string& title, const std::string& content,
                           std::function<void()> confirm) {
    UIMgr* ui = Manager("Confirm");
    if (!ui)
        return nullptr;
    SelectView* view = ui->OpenView<SelectView>(SelectView::PATH, EUILayer::Dialog);
    if (!view)
        return nullptr;
    view->title = title;
    view->content = content;
    view->confirmAction = std::move(confirm);
    view->cancelAction = nullptr;
    view->closeAction = nullptr;
    return view;
}

Engine::SceneObject* Alert::ShowWaitingView() {
    UIMgr* ui = Manager("ShowWaitingView");
    if (!ui)
        return nullptr;
    WaitingView* view = ui->OpenView<WaitingView>(WaitingView::PATH, EUILayer::Loading);
    if (!view)
        return nullptr;
    view->description.clear();
    return view->gameObject();
}

void Alert::HideWaitingView() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->CloseView(WaitingView::PATH);
}

Engine::SceneObject* Alert::ShowMaskView() {
    UIMgr* ui = Manager("ShowMaskView");
    if (!ui)
        return nullptr;
    MaskView* view = ui->OpenView<MaskView>(MaskView::PATH, EUILayer::Loading);
    if (!view)
        return nullptr;
    view->timeLimit = 0;
    return view->gameObject();
}

void Alert::HideMaskView() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->CloseView(MaskView::PATH);
}

void Alert::FlyWordErr(const std::string& text) {
    UIMgr* ui = Manager("FlyWordErr");
    if (!ui)
        return;
    // FIXME: also play the interface error sound (GameData.soundUIErr) once the sound manager exists.
    Engine::SceneObject* item = Engine::SceneObject::Create("fly_word", ui->gameObject());
    auto* word = item->AddComponent<FlyWord>();
    word->text = text;
    word->colour = "white";
    word->error = true;
    Engine::SceneObject::Destroy(item, FlyWord::LIFETIME);
}

}  // namespace Zel::UI
