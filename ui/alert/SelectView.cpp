#include "ui/alert/SelectView.h"

#include "ui/UIMgr.h"

namespace Zel::UI {

void SelectView::Confirm() {
    // Taken first: closing destroys this component at the end of the frame, and the action may restart the
    // game.
    std::function<void()> action = confirmAction;
    if (UIMgr* ui = UIMgr::Instance())
        ui->CloseView(PATH);
    if (action)
        action();
}

}  // namespace Zel::UI
