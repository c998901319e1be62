/*
 * Shows the guild channel as a capped column of rows and sends what the player types into it.
 * Awake binds the parts, takes a snapshot of the recent chat history and subscribes to ChatProxy;
 * DynamicCreateChatList later turns that snapshot into rows, once. Remembered and live lines both
 * pass through AddChatListHandler, which filters them, drops the oldest row when the column is
 * full and lays the column out again. Sending goes through ChatController and adds no row by
 * itself. Most parts are optional: a missing child in the layout disables its feature.
 */
#include "crossserver/serverguild/ServerGuildChatView.h"

#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/EChatType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/social.pb.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatFaceTempletView.h"
#include "social/chat/ChatMyselfTemplateView.h"
#include "social/chat/ChatOtherTemplateView.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/ChatQuickView.h"
#include "social/chat/ChatView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::ServerGuild::View {

using Chat::Model::ChatProxy;
using GameBase::Language::Language;

namespace {
// Falls back to 0 when the game or the player is not there yet, so callers get an id that can be
// compared without a null check.
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}
// Accepts null so that the result of Find can be passed straight in.
Engine::UIButton* ButtonOf(Engine::SceneObject* o) {
    return o ? o->GetComponent<Engine::UIButton>() : nullptr;
}
}  // namespace

void ServerGuildChatView::Awake() {
    Engine::UIBinder parts(gameObject());
    scrollView = parts.TryGet<Engine::UIScrollView>("scroll");
    grid = gameObject()->Find("scroll/grid");
    input = parts.TryGet<Engine::UIInput>("input");
    lbInput = parts.TryGet<Engine::UILabel>("input/placeholder");
    templateMySlef = gameObject()->Find("templateMyself");
    templateOther = gameObject()->Find("templateOther");
    lbSend = parts.TryGet<Engine::UILabel>("btnSend/Label");
    quickView = parts.TryGet<ChatQuickView>("quick");
    panelFaceList = gameObject()->Find("facePanel");
    gridFaceList = parts.TryGet<Engine::UIGrid>("facePanel/scroll/grid");
    scrollFaceList = parts.TryGet<Engine::UIScrollView>("facePanel/scroll");
    chatFaceTempletView = gameObject()->Find("facePanel/cell");
    // The names are those the layout's buttons send, so they have to match the layout and not only
    // the method names.
    RegisterMessage("ClickSendHandler", [this](const Engine::MessageArg&) { ClickSendHandler(); });
    RegisterMessage("ClickQuickChat", [this](const Engine::MessageArg&) { ClickQuickChat(); });
    RegisterMessage("ClickFaceMenuBtn", [this](const Engine::MessageArg&) { ClickFaceMenuBtn(); });
    RegisterMessage("HideFaceListView", [this](const Engine::MessageArg&) { HideFaceListView(); });
    // The quick phrase panel works on the same input field as this tab.
    if (quickView)
        quickView->lb_input = input;

    FillFaces();
    if (const ChatProxy* chat = ChatProxy::Instance()) {
        const auto& all = chat->GetChatList();
        const size_t from = all.size() > MAX_SHOW_NUMBER ? all.size() - MAX_SHOW_NUMBER : 0;
        _showChatList.assign(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }
    if (quickView)
        quickView->gameObject()->SetActive(false);
    if (panelFaceList)
        panelFaceList->SetActive(false);
    if (chatFaceTempletView)
        chatFaceTempletView->SetActive(false);
    SetWord(lbInput, 10161002);
    SetWord(lbSend, 10161001);
    if (ChatProxy* chat = ChatProxy::Instance())
        chat->addChatListHandler.Add(this, &ServerGuildChatView::AddChatListHandler);
}

// Takes the same object and method pair off the handler list that Awake added, so that ChatProxy
// does not call a view that is gone.
void ServerGuildChatView::OnDestroy() {
    if (ChatProxy* chat = ChatProxy::Instance())
        chat->addChatListHandler.Remove(this, &ServerGuildChatView::AddChatListHandler);
}

// Builds one clickable cell for each sprite of the "chat" atlas. The sprite name is also the text
// that a click appends to the input.
void ServerGuildChatView::FillFaces() {
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    auto atlas = ui ? ui->GetAtlas("chat") : nullptr;
    if (!atlas || !chatFaceTempletView || !gridFaceList)
        return;
    for (const std::string& name : atlas->GetListOfSprites()) {
        Engine::SceneObject* cell =
            Engine::SceneObject::Instantiate(chatFaceTempletView.get(), gridFaceList->gameObject());
        cell->SetActive(true);
        auto* face = cell->GetComponent<Chat::View::face::ChatFaceTempletView>();
        if (!face)
            continue;
        face->SetData(name);
        // The lambda copies name, because the loop's reference does not outlive the loop while the
        // button does.
        if (Engine::UIButton* button = ButtonOf(cell->Find("spriteFace")))
            button->onClick.Add(this, [this, name] { AddFaceToText(name); });
    }
    // The cells must be in place before the scroll view is reset, as its start position depends on
    // the laid out content.
    gridFaceList->Reposition();
    if (scrollFaceList)
        scrollFaceList->ResetPosition();
}

// Lists the live rows in child order, oldest first. Children already marked for destruction may
// still hang on the grid and are left out, so that the count against the cap is right.
std::vector<Engine::SceneObject*> ServerGuildChatView::Rows() const {
    std::vector<Engine::SceneObject*> rows;
    if (grid)
        for (const auto& child : grid->children())
            if (!child->destroying())
                rows.push_back(child.get());
    return rows;
}

void ServerGuildChatView::DynamicCreateChatList() {
    if (templateMySlef)
        templateMySlef->SetActive(false);
    if (templateOther)
        templateOther->SetActive(false);
    // The snapshot is played back only on the first call; later calls just show the tab again with
    // the rows it already has.
    if (!_created) {
        _created = true;
        const std::vector<ChatLine> remembered = _showChatList;
        for (const ChatLine& line : remembered) AddChatListHandler(line);
    }
    gameObject()->SetActive(true);
}

void ServerGuildChatView::AddChatListHandler(const ChatLine& line) {
    if (!line || !grid)
        return;
    // A system line is let through only when GetUrlString gets some text out of it; the other
    // system lines are not shown.
    if (line->issystem() == 1) {
        ChatProxy* chat = ChatProxy::Instance();
        Game::EChatSubType type{};
        std::vector<std::string> tagParts;
        if (!chat || chat->GetUrlString(line->chattxt(), type, tagParts).empty())
            return;
    }
    if (line->chattype() != static_cast<uint32_t>(Game::EChatType::ServerGuild))
        return;
    std::vector<Engine::SceneObject*> rows = Rows();
    // Makes room before the new row is added: with 30 rows the first one goes and the count is 30
    // again afterwards. Removing one is enough, since each call adds at most one. The removal is
    // immediate so that RelayOut does not lay out the old row.
    if (rows.size() > MAX_SHOW_NUMBER - 1)
        Engine::SceneObject::DestroyImmediate(rows.front());
    const bool mine = line->srccharid() == MyCharId();
    Engine::SceneObject* source = (mine ? templateMySlef : templateOther).get();
    if (!source)
        return;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(source, grid.get());
    row->SetActive(true);
    if (mine) {
        if (auto* t = row->GetComponent<Chat::View::ChatMyselfTemplateView>())
            t->SetData(line, "");
    } else if (auto* t = row->GetComponent<Chat::View::ChatOtherTemplateView>()) {
        t->SetData(line, "");
        if (Engine::UIButton* head = ButtonOf(row->Find("spriteIcon")))
            head->onClick.Add(this, [this, t = Engine::Ref<Chat::View::ChatOtherTemplateView>(t)] {
                ClickPlayerHeadHandler(t.get());
            });
    }
    RelayOut();
}

// Runs after each added row. The fixed position and clip offset are set after ResetPosition so
// that they have the last word, which also means that a new line brings a scrolled view back to
// this place.
void ServerGuildChatView::RelayOut() {
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>()) {
            g->enabled(true);
            g->Reposition();
        }
    if (scrollView) {
        scrollView->ResetPosition();
        scrollView->gameObject()->localPosition({104, 98, 0});
        if (auto* panel = scrollView->gameObject()->GetComponent<Engine::UIPanel>())
            panel->clipOffset({0, -200});
    }
}

void ServerGuildChatView::ClickSendHandler() {
    if (!input)
        return;
    // Three faces may be sent and four may not. A refused text stays in the input for the player
    // to shorten.
    if (Chat::View::ChatView::CountFaces(input->value()) > 3) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordTooManyFaces));
        return;
    }
    const std::string text = input->value();
    if (auto* controller = Chat::Controller::ChatController::Instance())
        controller->C2SSendChat(static_cast<uint32_t>(Game::EChatType::ServerGuild), text, 0, 0, false, "");
    if (quickView)
        quickView->updateLastMsg(text);
    input->value("");
}

void ServerGuildChatView::ClickQuickChat() {
    if (!quickView)
        return;
    Engine::SceneObject* panel = quickView->gameObject();
    if (panel->activeSelf()) {
        panel->SetActive(false);
        return;
    }
    // The panel is made active before init, and init runs on each opening, not only the first.
    panel->SetActive(true);
    quickView->init();
}

void ServerGuildChatView::ClickFaceMenuBtn() {
    if (panelFaceList)
        panelFaceList->SetActive(true);
}

void ServerGuildChatView::HideFaceListView() {
    if (panelFaceList)
        panelFaceList->SetActive(false);
}

void ServerGuildChatView::AddFaceToText(const std::string& faceName) {
    if (!input)
        return;
    // Counts before appending, hence the limit of 2 here against 3 in ClickSendHandler: with two
    // faces in the text a third is accepted, with three the next is refused. The face panel closes
    // only after a face was added.
    if (Chat::View::ChatView::CountFaces(input->value()) > 2) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordTooManyFaces));
        return;
    }
    input->value(input->value() + faceName);
    HideFaceListView();
}

void ServerGuildChatView::ClickPlayerHeadHandler(Chat::View::ChatOtherTemplateView* row) {
    auto* controller = Chat::Controller::ChatController::Instance();
    if (row && controller)
        controller->OpenChatPlayerInterface(row->GetChatInfo());
}

}  // namespace Zel::ServerGuild::View
