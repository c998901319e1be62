/*
 * Filters the lines the chat model announces, keeps the latest ones and redraws the strip's whole
 * column for each line accepted. Start subscribes to the model and then replays its existing list
 * through the same handler, so old and new lines pass the same tests. The kept list is updated
 * before any drawing, and OnDestroy takes the subscription back. A tap comes in as the
 * "OpenChatView" message and leads to the full chat window.
 */
#include "social/chat/MainUIChatView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/log/MDebug.h"
#include "game/EChatType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/chat/ChatLineRow.h"
#include "social/chat/ChatView.h"
#include "social/friend/FriendProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"

using GameBase::MDebug;

namespace Zel::Chat::View {

using Model::ChatLine;
using Model::ChatProxy;

namespace {
// One lasting empty list, so that ChatListInfo can return a reference even before the first line
// has been accepted.
const std::vector<ChatLine>& NoLines() {
    static const std::vector<ChatLine> none;
    return none;
}
}  // namespace

void MainUIChatView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_table = gameObject()->Find("scroll/table");
    chatItemView = gameObject()->Find("template");
    chatScrollView = parts.TryGet<Engine::UIScrollView>("scroll");
    RegisterMessage("OpenChatView", [this](const Engine::MessageArg&) { OpenChatView(); });
}

void MainUIChatView::Start() {
    ChatProxy* chat = ChatProxy::Instance();
    if (chat) {
        chat->addChatListHandler.Add(this, &MainUIChatView::AddMainUIChatHandler);
        m_hooked = true;
    }
    // The template only serves as the source of clones. It stays hidden, and each clone is
    // switched on after it is made.
    if (chatItemView)
        chatItemView->SetActive(false);
    if (chat) {
        // The replay runs over the strip's own list, so a change to the model's list meanwhile
        // cannot disturb the loop.
        _list = chat->GetChatList();
        for (const ChatLine& line : _list) AddMainUIChatHandler(line);
    }
}

void MainUIChatView::OnDestroy() {
    if (m_hooked)
        if (ChatProxy* chat = ChatProxy::Instance())
            chat->addChatListHandler.Remove(this, &MainUIChatView::AddMainUIChatHandler);
    m_hooked = false;
}

const std::vector<ChatLine>& MainUIChatView::ChatListInfo() const {
    return _chatListInfo ? *_chatListInfo : NoLines();
}

void MainUIChatView::AddMainUIChatHandler(const ChatLine& chatInfo) {
    if (!chatInfo)
        return;
    const auto type = static_cast<Game::EChatType>(chatInfo->chattype());
    if (type == Game::EChatType::Team)
        return;
    if (!Friend::Model::FriendProxy::CanShowChatOf(chatInfo->srccharid()))
        return;
    if (type == Game::EChatType::ServerGuild)
        return;
    // A system line whose text comes out empty from GetUrlString is dropped. The two output
    // arguments are needed only for the call, and without a chat model the line passes untested.
    if (chatInfo->issystem() == 1)
        if (ChatProxy* chat = ChatProxy::Instance()) {
            Game::EChatSubType sub;
            std::vector<std::string> parts;
            if (chat->GetUrlString(chatInfo->chattxt(), sub, parts).empty())
                return;
        }
    // The player's own private messages stay off the strip. Without player data the id counts as
    // 0.
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t me = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    if (type == Game::EChatType::Private && chatInfo->srccharid() == me)
        return;
    if (!_chatListInfo)
        _chatListInfo.emplace();
    // Makes room before appending: with 7 lines kept, 7 > 6 removes the oldest and the push brings
    // the list back to 7.
    if (_chatListInfo->size() > static_cast<size_t>(MAXSHOWNUMBER - 1))
        _chatListInfo->erase(_chatListInfo->begin());
    _chatListInfo->push_back(chatInfo);

    // Without the layout parts nothing is drawn, but the line has already been kept for
    // ChatListInfo.
    if (!m_table || !chatItemView)
        return;
    const size_t count = _chatListInfo->size();
    // The comparison keeps the unsigned subtraction from wrapping: 3 lines start at 0, and 7 lines
    // give 7 - 7 = 0.
    const size_t first = count >= static_cast<size_t>(MAXSHOWNUMBER) ? count - MAXSHOWNUMBER : 0;
    UI::TransformUtil::ClearChildren(m_table.get(), true);
    for (size_t i = first; i < count; ++i) {
        const ChatLine& line = (*_chatListInfo)[i];
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(chatItemView.get(), m_table.get());
        row->SetActive(true);
        if (auto* view = row->GetComponent<ChatLineRow>())
            view->setData(line, true);
        else
            MDebug::LogWarning("chat strip: the row template has no chat row; line left blank");
    }
    // The rows are laid out first, so that the scroll view resets against the new content.
    if (auto* table = m_table->GetComponent<Engine::UITable>())
        table->Reposition();
    if (chatScrollView)
        chatScrollView->ResetPosition();
}

void MainUIChatView::OpenChatView() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    // A GM may open the chat even while the function is still locked for the player.
    const bool gm = game->playerInfo() && game->playerInfo()->isGM;
    if (!gm && !game->FunctionIsOpen(Game::FunctionType::Chatting))
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (auto* window = ui->Open<ChatView>(ChatView::PATH))
        window->SetWorldChat(0);
}

void MainUIChatView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Chat::View
