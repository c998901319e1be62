/*
 * Fills the server list from the login-server controller's records and turns a press into a server
 * choice. Start builds the entries, and each button sends the message "ClickServer" with its
 * server id back to this component, where the handler registered in Awake passes it on to
 * ClickServer.
 */
#include "startup/ServerListView.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "startup/LoginServerController.h"
#include "ui/UIMgr.h"

namespace Zel::Login {

void ServerListView::Awake() {
    RegisterMessage("ClickServer", [this](const Engine::MessageArg& arg) {
        // Ids are 16 bits wide but travel as int, so the range is checked before the cast: 65537
        // would otherwise select server 1.
        if (const int* id = std::get_if<int>(&arg); id && *id >= 0 && *id <= UINT16_MAX)
            ClickServer(static_cast<uint16_t>(*id));
    });
    RegisterMessage("ClickClose", [](const Engine::MessageArg&) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(PrefabPath);
    });
}

void ServerListView::Start() {
    Refresh();
}

void ServerListView::Refresh() {
    m_entries.clear();
    LoginServerController* login = LoginServerController::Instance();
    if (!login)
        return;
    Engine::SceneObject* grid = gameObject()->Find("core/grid");
    Engine::SceneObject* templ = gameObject()->Find("core/template");
    // Goes from the last child to the first, so that removing one doesn't shift the indexes still
    // to be visited.
    if (grid)
        for (int i = grid->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(grid->GetChild(i));
    for (const ServerData& server : login->ServerDataList()) {
        m_entries.push_back(server.serverId);
        // The id is already recorded, so Entries() is complete even when the prefab lacks the grid
        // or the template.
        if (!grid || !templ)
            continue;
        Engine::SceneObject* item = Engine::SceneObject::Instantiate(templ, grid);
        item->name("server_" + std::to_string(server.serverId));
        item->SetActive(true);
        if (auto* label = item->GetComponentInChildren<Engine::UILabel>())
            label->text(server.serverName);
        if (auto* button = item->GetComponent<Engine::UIButton>())
            Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickServer",
                                              static_cast<int>(server.serverId));
    }
    if (grid)
        if (auto* layout = grid->GetComponent<Engine::UIGrid>())
            layout->Reposition();
}

void ServerListView::ClickServer(uint16_t serverId) {
    LoginServerController* login = LoginServerController::Instance();
    // A refused id leaves the list open for another choice.
    if (!login || !login->SelectServer(serverId))
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Login
