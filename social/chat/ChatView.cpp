/*
 * Drives the chat window: four tabs, each with its own message grid and input, plus shared face,
 * quick-phrase and voice controls. Awake() binds the layout, replays recent lines from ChatProxy
 * and then subscribes to its events; Start() fills the face list and slides the window in.
 * Incoming lines pass through AddChatListHandler(), which picks the tab from the chat type, while
 * outgoing text goes from the current tab's input to ChatController. _currentSelectIndex ties
 * these paths together, as sending, faces, voice and head taps all read it. The private chat
 * partner is held as the text of a label.
 */
#include "social/chat/ChatView.h"

#include <string>

#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/camera/Screen.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EChatKind.h"
#include "game/EChatType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatFaceTempletView.h"
#include "social/chat/ChatKeyData.h"
#include "social/chat/ChatMyselfTemplateView.h"
#include "social/chat/ChatOtherTemplateView.h"
#include "social/chat/ChatQuickView.h"
#include "social/friend/FriendProxy.h"
#include "social/guild/GuildProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::Chat::View {

using GameBase::Language::Language;
using Model::ChatLine;
using Model::ChatProxy;

namespace {
// Gives 0 while no player data is loaded.
uint64_t OwnCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}

// Tests plain ASCII ranges, so no byte of a multi-byte UTF-8 character matches.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

// Looks the window up in UIMgr on each call instead of keeping a pointer, so the result is null
// when UIMgr has no view under PATH.
ChatView* ChatView::Instance() {
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* view = ui ? ui->Get(PATH) : nullptr;
    return view ? view->GetComponent<ChatView>() : nullptr;
}

// Tabs 0, 1 and 2 become chat types 1, 2 and 3, and tab 3 is the cross-server channel whatever its
// enum value. TabOf() is the inverse, so the two must change together.
uint32_t ChatView::ChannelOf(int32_t tab) {
    return tab == 3 ? static_cast<uint32_t>(Game::EChatType::CrossServer) : static_cast<uint32_t>(tab + 1);
}

// A type without a tab gives -1, which AddChatListHandler() takes as a reason to drop the line.
int32_t ChatView::TabOf(uint32_t chatType) {
    if (chatType >= 1 && chatType <= 3)
        return static_cast<int32_t>(chatType) - 1;
    return chatType == static_cast<uint32_t>(Game::EChatType::CrossServer) ? 3 : -1;
}

// Counts each '@' followed by two word characters, without checking that such a face exists, so
// "a@bcd" counts as one. In "@01@02x" the first match skips to the second '@' and the result is 2.
// Writing the bound as i + 2 < size avoids unsigned underflow on texts shorter than three
// characters.
int32_t ChatView::CountFaces(const std::string& text) {
    int32_t n = 0;
    for (size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '@' && IsWordChar(text[i + 1]) && IsWordChar(text[i + 2])) {
            ++n;
            i += 2;
        }
    return n;
}

void ChatView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    tpCore = parts.TryGet<Engine::TweenPosition>("core");
    // The content, scroll, grid, input and label lists get an entry for each tab even when the
    // part is missing, so a tab number indexes them directly and a null marks the gap. toggleList
    // takes only toggles that were found and can be shorter.
    for (int32_t i = 0; i < TabCount; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        const std::string content = "core/content" + std::to_string(i);
        if (auto* toggle = parts.TryGet<Engine::UIToggle>(tab))
            toggleList.emplace_back(toggle);
        contentList.emplace_back(gameObject()->Find(content));
        uiScrollViewList.emplace_back(parts.TryGet<Engine::UIScrollView>(content + "/scroll"));
        uiGridList.emplace_back(parts.TryGet<Engine::UIGrid>(content + "/scroll/grid"));
        uiInputList.emplace_back(parts.TryGet<Engine::UIInput>(content + "/input"));
        labelInputLabel.emplace_back(parts.TryGet<Engine::UILabel>(content + "/input/Label"));
    }
    templateMySlef = gameObject()->Find("core/templateMyself");
    templateOther = gameObject()->Find("core/templateOther");
    labelFreeCount = parts.TryGet<Engine::UILabel>("core/freeCount");
    labelWorldChatPrice = parts.TryGet<Engine::UILabel>("core/price");
    spriteWorldChatPriceTag = parts.TryGet<Engine::UISprite>("core/priceTag");
    labelSend = parts.TryGet<Engine::UILabel>("core/btnSend/Label");
    panelFaceList = gameObject()->Find("core/facePanel");
    gridFaceList = parts.TryGet<Engine::UIGrid>("core/facePanel/scroll/grid");
    scrollFaceList = parts.TryGet<Engine::UIScrollView>("core/facePanel/scroll");
    chatFaceTempletView = gameObject()->Find("core/facePanel/cell");
    panelAlert = gameObject()->Find("core/alert");
    labelAlert = parts.TryGet<Engine::UILabel>("core/alert/Label");
    labelPrivateChatName = parts.TryGet<Engine::UILabel>("core/content1/privateName");
    labelPrivateTile1 = parts.TryGet<Engine::UILabel>("core/content1/privateTitle");
    spritePrivateReminder = gameObject()->Find("core/tabs/tab1/reminder");
    m_worldChatQuickView = parts.TryGet<ChatQuickView>("core/content0/quick");
    m_crossServerChatQuickView = parts.TryGet<ChatQuickView>("core/content3/quick");
    // A tapped phrase lands in the input of the tab that owns the quick list, so the inputs must
    // be bound before this.
    if (m_worldChatQuickView)
        m_worldChatQuickView->lb_input = Input(0);
    if (m_crossServerChatQuickView)
        m_crossServerChatQuickView->lb_input = Input(3);

    RegisterMessage("ClickSendHandler", [this](const Engine::MessageArg&) { ClickSendHandler(); });
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("ClickQuickChat", [this](const Engine::MessageArg&) { ClickQuickChat(); });
    RegisterMessage("ClickFaceMenuBtn", [this](const Engine::MessageArg&) { ClickFaceMenuBtn(); });
    RegisterMessage("HideFaceListView", [this](const Engine::MessageArg&) { HideFaceListView(); });
    RegisterMessage("OnPressMicroPhoneBtn", [this](const Engine::MessageArg&) { OnPressMicroPhoneBtn(); });
    RegisterMessage("OnReleaseMicroPhoneBtn",
                    [this](const Engine::MessageArg&) { OnReleaseMicroPhoneBtn(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });

    ChatProxy* chat = ChatProxy::Instance();
    // 1. The latest lines of all channels together.
    _showChatList.clear();
    if (chat)
        for (const ChatLine& line : chat->GetChatList()) {
            // The entry at the front goes before a new one is added, so the list never grows past
            // MAX_SHOW_NUMBER and ends up with the tail of the model's list.
            if (static_cast<int32_t>(_showChatList.size()) >= MAX_SHOW_NUMBER)
                _showChatList.erase(_showChatList.begin());
            _showChatList.push_back(line);
        }
    // 2-3. Labels.
    RefreshFreeCount();
    if (labelWorldChatPrice)
        labelWorldChatPrice->text(
            Language::GetLanguageById(WordPrice, Game::GameData::GetGameData().chatCost));
    if (labelAlert)
        labelAlert->text(Language::GetLanguageById(WordRecording));
    if (panelAlert)
        panelAlert->SetActive(false);
    if (labelSend)
        labelSend->text(Language::GetLanguageById(WordSend));
    for (auto& input : uiInputList)
        if (input)
            input->defaultText(Language::GetLanguageById(WordPlaceholder));
    if (labelPrivateTile1)
        labelPrivateTile1->text(Language::GetLanguageById(WordPrivateTitle));
    // 4. One toggle group for the four tabs.
    if (toggleList.size() == TabCount) {
        const int32_t group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
        for (int32_t i = 0; i < TabCount; ++i) {
            Engine::UIToggle* toggle = toggleList[i].get();
            toggle->group = group;
            if (Engine::SceneObject* label = toggle->gameObject()->Find("Label"))
                if (auto* text = label->GetComponent<Engine::UILabel>())
                    text->text(Language::GetLanguageById(WordTabs[i]));
        }
    }
    for (auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Add(this, &ChatView::ClickToggleHandler);
    // 5. Only the world panel.
    _currentSelectIndex = 0;
    for (int32_t i = 0; i < TabCount; ++i)
        if (contentList[i])
            contentList[i]->SetActive(i == 0);
    if (spritePrivateReminder)
        spritePrivateReminder->SetActive(false);
    if (labelPrivateChatName)
        labelPrivateChatName->text(chat ? chat->StrPrivateCharName() : std::string());
    // 6. The lines.
    if (templateMySlef)
        templateMySlef->SetActive(false);
    if (templateOther)
        templateOther->SetActive(false);
    // The loop walks a copy, so a change to _showChatList during it can't invalidate the
    // iteration. Each line goes in at the top of its grid, so the last one replayed ends up first.
    const std::vector<ChatLine> lines = _showChatList;
    for (const ChatLine& line : lines) AddChatListHandler(line);
    // 7. The model's events.
    if (chat) {
        // Subscribed only after the replay, when the templates and grids that the handlers use are
        // bound.
        chat->addChatListHandler.Add(this, &ChatView::AddChatListHandler);
        chat->openPrivateChatTagHandler.Add(this, &ChatView::ShowPrivateChatReminderHandler);
        chat->sendChatInfoHandler.Add(this, &ChatView::SendChatInfoFinishHandler);
        chat->setPrivateChatObjectHandler.Add(this, &ChatView::SetPrivateChatHandler);
        // Lets OnDestroy() skip the removal when nothing was subscribed.
        m_hooked = true;
    }
    if (panelFaceList)
        panelFaceList->SetActive(false);
    if (chatFaceTempletView)
        chatFaceTempletView->SetActive(false);
    // 8. Off screen to the left.
    if (core) {
        // Start() reads this position as the beginning of the slide, and closing plays the same
        // tween backwards to it. Only x changes, so the layout keeps its own y and z.
        const Engine::Vector3 p = core->localPosition();
        core->localPosition({-1200, p.y, p.z});
    }
}

void ChatView::Start() {
    UI::KeyboardMover::Do(gameObject());
    if (const UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto atlas = ui->GetAtlas("chat"); atlas && chatFaceTempletView && gridFaceList) {
            for (const std::string& name : atlas->GetListOfSprites()) {
                // Copies of the template have to be activated, because Awake() switched the
                // template itself off.
                Engine::SceneObject* cell =
                    Engine::SceneObject::Instantiate(chatFaceTempletView.get(), gridFaceList->gameObject());
                cell->SetActive(true);
                if (auto* face = cell->GetComponent<face::ChatFaceTempletView>())
                    face->SetData(name);
            }
            gridFaceList->Reposition();
            if (scrollFaceList)
                scrollFaceList->ResetPosition();
        }
    for (auto& input : uiInputList)
        if (input && input->label)
            input->label->supportEncoding(false);
    if (m_worldChatQuickView)
        m_worldChatQuickView->gameObject()->SetActive(false);
    if (m_crossServerChatQuickView)
        m_crossServerChatQuickView->gameObject()->SetActive(false);
    if (tpCore && core) {
        const float w = static_cast<float>(Engine::Screen::width());
        const float h = static_cast<float>(Engine::Screen::height());
        tpCore->from = core->localPosition();
        // The target x grows with the aspect ratio: 1920 by 1080 gives -400, 2400 by 1080 gives
        // -500 and 4:3 gives -300. A height of 0 would divide by zero, so it falls back to -400.
        tpCore->to = {h > 0 ? w / h * -400.0f / 1.7777778f : -400.0f, -3, 0};
        tpCore->ResetToBeginning();
        tpCore->PlayForward();
    }
}

// The proxy's events hold this view as a receiver, so each handler added in Awake() is removed
// here; otherwise a later event would call into a destroyed view. A handler newly added there
// needs its counterpart here.
void ChatView::OnDestroy() {
    if (m_hooked)
        if (ChatProxy* chat = ChatProxy::Instance()) {
            chat->addChatListHandler.Remove(this, &ChatView::AddChatListHandler);
            chat->openPrivateChatTagHandler.Remove(this, &ChatView::ShowPrivateChatReminderHandler);
            chat->sendChatInfoHandler.Remove(this, &ChatView::SendChatInfoFinishHandler);
            chat->setPrivateChatObjectHandler.Remove(this, &ChatView::SetPrivateChatHandler);
        }
    m_hooked = false;
}

// Gives null both for a tab out of range and for a tab whose input is missing, so callers need a
// single test.
Engine::UIInput* ChatView::Input(int32_t tab) const {
    return tab >= 0 && tab < static_cast<int32_t>(uiInputList.size()) ? uiInputList[tab].get() : nullptr;
}

Engine::UIGrid* ChatView::Grid(int32_t tab) const {
    return tab >= 0 && tab < static_cast<int32_t>(uiGridList.size()) ? uiGridList[tab].get() : nullptr;
}

// Only the world tab (0) and the cross-server tab (3) have a quick list; the others give null.
ChatQuickView* ChatView::Quick(int32_t tab) const {
    return tab == 0 ? m_worldChatQuickView.get() : tab == 3 ? m_crossServerChatQuickView.get() : nullptr;
}

// The free-message count and the price are shown in turn: with 3 free messages left the count is
// visible and the price and its tag are hidden, and at 0 it is the other way round. Without a
// proxy the count is taken as 0, so the price shows.
void ChatView::RefreshFreeCount() {
    const ChatProxy* chat = ChatProxy::Instance();
    const uint32_t left = chat ? chat->GetWorldTimes() : 0;
    if (labelFreeCount)
        labelFreeCount->text(Language::GetLanguageById(WordFree, left));
    if (spriteWorldChatPriceTag)
        spriteWorldChatPriceTag->gameObject()->SetActive(left == 0);
    if (labelWorldChatPrice)
        labelWorldChatPrice->gameObject()->SetActive(left == 0);
    if (labelFreeCount)
        labelFreeCount->gameObject()->SetActive(left != 0);
}

void ChatView::SendChatInfoFinishHandler() {
    RefreshFreeCount();
}

void ChatView::ShowPrivateChatReminderHandler() {
    if (spritePrivateReminder)
        spritePrivateReminder->SetActive(true);
}

// The label is the only place where the view keeps the partner's name. SetPrivateChatHandler() and
// ClickChatView() write it, and sending text or voice reads it back, so changing how the label is
// formatted would change who is addressed.
std::string ChatView::PrivateName() const {
    return labelPrivateChatName ? labelPrivateChatName->text() : std::string();
}

void ChatView::SetWorldChat(int32_t functionTargetVal) {
    if (!toggleList.empty() && toggleList[0])
        toggleList[0]->Set(true);
    // Called directly so that the panel is right even if setting the toggle raises no change
    // event.
    ShowPanel(0);
    if (functionTargetVal == 1)
        if (auto row = Model::ChatKeyData::GetItemData(RandomPhrase)) {
            const std::string phrase = Language::GetLanguageById(row->wordsid);
            if (Engine::UIInput* input = Input(0))
                input->value(phrase);
            // ClickSendHandler() compares the input with this phrase, so it must be recorded even
            // if the quick list was never opened. If the player sends the text unedited, a random
            // phrase goes out in its place.
            if (m_worldChatQuickView)
                m_worldChatQuickView->ranMsg(phrase);
        }
}

// Expects Awake() to have filled contentList, as both indexes go into it unchecked for size.
// Hiding comes before showing on purpose: when the tab is already current, the panel is switched
// off and on again and ends up visible, while the reverse order would leave it hidden.
void ChatView::ShowPanel(int32_t tab) {
    if (tab < 0 || tab >= TabCount)
        return;
    if (contentList[_currentSelectIndex])
        contentList[_currentSelectIndex]->SetActive(false);
    _currentSelectIndex = tab;
    if (contentList[tab])
        contentList[tab]->SetActive(true);
    // Opening the private tab counts as having seen the reminder.
    if (tab == 1 && spritePrivateReminder && spritePrivateReminder->activeSelf())
        spritePrivateReminder->SetActive(false);
}

void ChatView::ClickToggleHandler(Engine::UIToggle* toggle) {
    // An event from a toggle that has just been switched off is ignored; only the one now on
    // selects a panel.
    if (!toggle || !toggle->value())
        return;
    int32_t index = -1;
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i].get() == toggle)
            index = static_cast<int32_t>(i);
    if (index < 0)
        return;
    // The guild tab can't be entered without a guild. _currentSelectIndex still names the previous
    // tab here, since ShowPanel() has not run, so its toggle can be switched back on.
    if (index == 2) {
        const auto* guild = Guild::Model::GuildProxy::Instance();
        if (!guild || !guild->MyGuildInfo()) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoGuild));
            if (toggleList[_currentSelectIndex])
                toggleList[_currentSelectIndex]->Set(true);
            return;
        }
    }
    ShowPanel(index);
}

// Takes the sender of the given line as the new partner and brings the private tab forward. A null
// line leaves the current name in place but still switches the tab.
void ChatView::SetPrivateChatHandler(const ChatLine& chatInfo) {
    for (int32_t i = 0; i < TabCount; ++i)
        if (contentList[i])
            contentList[i]->SetActive(i == 1);
    if (labelPrivateChatName && chatInfo)
        labelPrivateChatName->text(chatInfo->srcname());
    if (toggleList.size() > 1 && toggleList[1]) {
        toggleList[1]->Set(true, true);
        // Called by hand so that _currentSelectIndex moves to 1 and the reminder is cleared
        // without depending on a change event from the toggle.
        ClickToggleHandler(toggleList[1].get());
    }
}

// Serves both the replay in Awake() and live events from the proxy, so the filters below apply
// equally to old and new lines. Each check that fails drops the line silently.
void ChatView::AddChatListHandler(const ChatLine& chatInfo) {
    if (!chatInfo)
        return;
    if (!Friend::Model::FriendProxy::CanShowChatOf(chatInfo->srccharid()))
        return;
    // A system line is shown only if GetUrlString() yields some text for it; type and parts are
    // filled for that call and not used further.
    if (chatInfo->issystem() == 1) {
        ChatProxy* chat = ChatProxy::Instance();
        Game::EChatSubType type;
        std::vector<std::string> parts;
        if (chat && chat->GetUrlString(chatInfo->chattxt(), type, parts).empty())
            return;
    }
    const int32_t tab = TabOf(chatInfo->chattype());
    Engine::UIGrid* grid = Grid(tab);
    if (tab < 0 || !grid)
        return;
    Engine::SceneObject* gridObject = grid->gameObject();
    // New lines are inserted at the front, so the last child is the oldest. A full grid loses one
    // child before gaining one and stays at MAX_SHOW_NUMBER; the removal has to take effect at
    // once for the count to hold while several lines arrive in a row.
    if (gridObject->childCount() > MAX_SHOW_NUMBER - 1)
        Engine::SceneObject::DestroyImmediate(gridObject->GetChild(gridObject->childCount() - 1));
    const bool own = chatInfo->srccharid() == OwnCharId();
    Engine::SceneObject* templ = own ? templateMySlef.get() : templateOther.get();
    if (!templ)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, gridObject);
    copy->SetAsFirstSibling();
    copy->SetActive(true);
    std::string title;
    // Only private lines get a title, naming the other side: the sender for a received line, the
    // recipient for an own one. An own line without a recipient name keeps an empty title.
    if (chatInfo->chattype() == static_cast<uint32_t>(Game::EChatType::Private)) {
        if (!own)
            title = Language::GetLanguageById(WordToYou, chatInfo->srcname());
        else if (!chatInfo->dstname().empty())
            title = Language::GetLanguageById(WordYouTo, chatInfo->dstname());
    }
    if (own) {
        if (auto* view = copy->GetComponent<ChatMyselfTemplateView>())
            view->SetData(chatInfo, title);
    } else if (auto* view = copy->GetComponent<ChatOtherTemplateView>()) {
        view->SetData(chatInfo, title);
    }
    grid->Reposition();
    grid->enabled(true);
    // The index is in range because Grid(tab) found a grid and both lists have one entry for each
    // tab. Each new line moves the list back to its start, where that line was inserted, even if
    // the player had scrolled away.
    if (Engine::UIScrollView* scroll = uiScrollViewList[tab].get()) {
        scroll->ResetPosition();
        scroll->gameObject()->localPosition({-50, 0, 0});
        if (auto* panel = scroll->gameObject()->GetComponent<Engine::UIPanel>())
            panel->clipOffset({0, 0});
    }
}

void ChatView::ClickSendHandler() {
    Engine::UIInput* input = Input(_currentSelectIndex);
    if (!input)
        return;
    // Three faces pass and a fourth is refused, with the text left in the input to be edited.
    // AddFaceToText() enforces the same limit before appending, so the two numbers belong
    // together.
    if (CountFaces(input->value()) > 3) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordTooManyFaces));
        return;
    }
    // The typed text is kept apart from what is sent, because the random phrase below replaces
    // only the latter.
    const std::string typed = input->value();
    std::string text = typed;
    const std::string target = PrivateName();
    ChatQuickView* quick = Quick(_currentSelectIndex);
    // The match must be exact, so a single edited character makes the text go out as typed. An
    // empty ranMsg is excluded, or an empty input would be turned into a random phrase.
    if (quick && !quick->ranMsg().empty() && text == quick->ranMsg())
        if (auto row = Model::ChatKeyData::getRandomMsg())
            text = Language::GetLanguageById(row->wordsid);
    auto* controller = Controller::ChatController::Instance();
    ChatProxy* chat = ChatProxy::Instance();
    if (controller) {
        switch (_currentSelectIndex) {
            case 0: {
                const auto* activity = Activity::Model::ActivityProxy::Instance();
                const uint32_t phrase = activity ? activity->isPasswordChat(text) : 0;
                if (phrase != 0) {
                    const Game::GameProxy* game = Game::GameProxy::Instance();
                    const std::string fullName =
                        game && game->playerInfo() ? game->playerInfo()->FullName() : "";
                    // A text that isPasswordChat() recognises is wrapped in a link tag. With id
                    // 12, name Hero and text hi, the line starts "<type:6|12|Hero>hi", followed by
                    // two spaces and the coloured, underlined link word. This is also the only
                    // call that passes true for the fifth argument.
                    const std::string line = "<type:6|" + std::to_string(phrase) + "|" + fullName + ">" +
                                             text + "  [ee5563][u]" + Language::GetLanguageById(WordGo) +
                                             "[/u][-]";
                    controller->C2SSendChat(ChannelOf(0), line, 0, 0, true, "");
                } else {
                    controller->C2SSendChat(ChannelOf(0), text, 0, 0, false, "");
                }
                break;
            }
            case 1: {
                uint64_t charId = 0;
                // The stored character id belongs to the line the proxy last kept, so it is used
                // only while that line's sender is still the name on the label. After
                // ClickChatView() has put another name there, the id stays 0 and just the name is
                // passed.
                if (chat && chat->UiPrivatechatInfo() && chat->UiPrivatechatInfo()->srcname() == target)
                    charId = chat->UlPrivateCharId();
                controller->C2SSendChat(ChannelOf(1), text, charId, 0, false, target);
                break;
            }
            default:
                controller->C2SSendChat(ChannelOf(_currentSelectIndex), text, 0, 0, false, "");
                break;
        }
    }
    if (quick)
        quick->updateLastMsg(typed);
    input->value("");
}

// Clears the stored partner id at once, then closes the window only after the slide-out. Without
// the panel or its tween there is nothing to wait for, and the window closes directly.
void ChatView::ClickCloseHandler() {
    if (ChatProxy* chat = ChatProxy::Instance())
        chat->UlPrivateCharId(0);
    if (core && tpCore) {
        tpCore->eventReceiver = gameObject();
        // The tween calls back by name, so this string must stay equal to the one registered in
        // Awake().
        tpCore->callWhenFinished = "RealClose";
        tpCore->PlayReverse();
        return;
    }
    RealClose();
}

void ChatView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

// A second tap hides the list again. init() may run on each opening, because it returns early once
// the rows exist.
void ChatView::ClickQuickChat() {
    ChatQuickView* quick = Quick(_currentSelectIndex);
    if (!quick)
        return;
    if (quick->gameObject()->activeSelf()) {
        quick->gameObject()->SetActive(false);
        return;
    }
    quick->gameObject()->SetActive(true);
    quick->init();
}

void ChatView::ClickFaceMenuBtn() {
    if (panelFaceList)
        panelFaceList->SetActive(true);
}

void ChatView::HideFaceListView() {
    if (panelFaceList)
        panelFaceList->SetActive(false);
}

void ChatView::AddFaceToText(const std::string& faceName) {
    Engine::UIInput* input = Input(_currentSelectIndex);
    if (!input)
        return;
    if (CountFaces(input->value()) > 2) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordTooManyFaces));
        return;
    }
    // The face goes to the end of the text, not to the cursor. A refused face leaves the panel
    // open, while an accepted one closes it.
    input->value(input->value() + faceName);
    HideFaceListView();
}

void ChatView::OnPressMicroPhoneBtn() {
    ChatProxy* chat = ChatProxy::Instance();
    // The recording notice appears only if the proxy agrees to start, so it also tells the player
    // that recording was accepted.
    if (chat && chat->CanStartSaveSound() && panelAlert)
        panelAlert->SetActive(true);
}

void ChatView::OnReleaseMicroPhoneBtn() {
    if (panelAlert)
        panelAlert->SetActive(false);
    // The outcome of the press is not remembered here, so the proxy is called on each release. The
    // channel is that of the tab open at release, and the partner's name goes along whichever tab
    // it is.
    if (ChatProxy* chat = ChatProxy::Instance())
        chat->CanSendSound(ChannelOf(_currentSelectIndex), PrivateName());
}

void ChatView::ClickPlayerHeadHandler(ChatOtherTemplateView* view) {
    auto* controller = Controller::ChatController::Instance();
    if (!view || !controller)
        return;
    // The open tab, not the line's own chat type, decides which player window is shown.
    if (_currentSelectIndex == 3)
        controller->OpenCrossServerChatPlayerInterface(view->GetChatInfo());
    else
        controller->OpenChatPlayerInterface(view->GetChatInfo());
}

// Lets the player pick a partner by tapping a line on the private tab; taps on other tabs do
// nothing. For an own line the partner is the recipient, otherwise the sender, so the next message
// goes to the other side of that conversation in both cases.
void ChatView::ClickChatView(const ChatLine& chatInfo) {
    if (_currentSelectIndex != 1 || !chatInfo || !labelPrivateChatName)
        return;
    labelPrivateChatName->text(chatInfo->srccharid() == OwnCharId() ? chatInfo->dstname()
                                                                    : chatInfo->srcname());
}

}  // namespace Zel::Chat::View
