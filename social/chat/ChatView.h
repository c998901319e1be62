/*
 * Declares the chat window as an engine component whose parts and state are addressed by a tab
 * index from 0 to TabCount - 1. Static helpers translate between that index and a server channel,
 * and the accessors and the selected index use the same numbering. The public handlers are the
 * entry points for taps, the model's events and other screens, while the protected overrides are
 * called by the engine. The main screen's strip, for one, opens the window by PATH and then calls
 * SetWorldChat on it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/ChatQuickView.h"

namespace Engine {
// Names are enough here because the class holds these types only through Ref and raw pointers.
// Code that calls into one of them must include its own header.
class SceneObject;
class TweenPosition;
class UIGrid;
class UIInput;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine

namespace Zel::Chat::View {

class ChatOtherTemplateView;

// The chat window ("ui/chat/chat_view_new"): four channel tabs (world, private, guild, cross-server) each
// with its lines, input and panel; the face picker, the quick phrases, the hold-to-talk button and the free
// count or price of a world message. It holds no chat state: lines come from the model, messages go out
// through the controller.
class ChatView final : public Engine::Component {
    ZEL_COMPONENT(ChatView)

public:
    static constexpr const char* PATH = "ui/chat/chat_view_new";
    static constexpr int32_t MAX_SHOW_NUMBER = 30;
    static constexpr int32_t TabCount = 4;
    // Indexed by tab, in the order world, private, guild, cross-server. The ids are not
    // consecutive, so the title must be looked up and not computed: tab 3 is 10160005, whereas
    // 10160001 + 3 would give 10160004.
    static constexpr uint32_t WordTabs[TabCount] = {10160001, 10160002, 10160003, 10160005};
    static constexpr uint32_t WordFree = 10161003;
    static constexpr uint32_t WordPrice = 10161004;
    static constexpr uint32_t WordRecording = 10161031;
    static constexpr uint32_t WordSend = 10161001;
    static constexpr uint32_t WordPlaceholder = 10161002;
    static constexpr uint32_t WordPrivateTitle = 10161006;
    static constexpr uint32_t WordToYou = 10161027;
    static constexpr uint32_t WordYouTo = 10161026;
    static constexpr uint32_t WordTooManyFaces = 10161025;
    static constexpr uint32_t WordNoGuild = 10161018;
    static constexpr uint32_t WordGo = 10020047;
    static constexpr uint32_t RandomPhrase = 4004;

    // The open window, or null.
    static ChatView* Instance();
    // The channel of a tab, and the tab of a channel (-1: not shown here).
    static uint32_t ChannelOf(int32_t tab);
    // Signed because -1 is a valid answer. Test the result before using it as an index into any
    // per-tab list.
    static int32_t TabOf(uint32_t chatType);
    // Face tokens in a text.
    static int32_t CountFaces(const std::string& text);

    // The main screen's strip calls this with 0 right after UIMgr has opened the window.
    void SetWorldChat(int32_t functionTargetVal);
    void SetPrivateChatHandler(const Model::ChatLine& chatInfo);
    void ClickToggleHandler(Engine::UIToggle* toggle);
    void ClickSendHandler();
    void ClickCloseHandler();
    void ClickQuickChat();
    void ClickFaceMenuBtn();
    void HideFaceListView();
    void AddFaceToText(const std::string& faceName);
    void OnPressMicroPhoneBtn();
    void OnReleaseMicroPhoneBtn();
    void ClickPlayerHeadHandler(ChatOtherTemplateView* view);
    void ClickChatView(const Model::ChatLine& chatInfo);
    void AddChatListHandler(const Model::ChatLine& chatInfo);
    void ShowPrivateChatReminderHandler();
    void SendChatInfoFinishHandler();
    void RealClose();

    int32_t CurrentSelectIndex() const { return _currentSelectIndex; }
    Engine::UIInput* Input(int32_t tab) const;
    Engine::UIGrid* Grid(int32_t tab) const;
    // Among the fields below only the world and the cross-server tab have a quick view, so a
    // caller has to expect tabs without one.
    ChatQuickView* Quick(int32_t tab) const;
    // Returns the window's own list by reference. Copy it if it must outlive the window or stay
    // unchanged while new lines arrive.
    const std::vector<Model::ChatLine>& ShowChatList() const { return _showChatList; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshFreeCount();
    void ShowPanel(int32_t tab);
    std::string PrivateName() const;

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::TweenPosition> tpCore;
    // Parts that repeat for the tabs, one list for each kind of part. An index means the same tab
    // in all of them, so adding or reordering a tab concerns every list as well as WordTabs and
    // TabCount.
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::SceneObject>> contentList;
    std::vector<Engine::Ref<Engine::UIScrollView>> uiScrollViewList;
    std::vector<Engine::Ref<Engine::UIGrid>> uiGridList;
    std::vector<Engine::Ref<Engine::UIInput>> uiInputList;
    std::vector<Engine::Ref<Engine::UILabel>> labelInputLabel;
    Engine::Ref<Engine::SceneObject> templateMySlef;
    Engine::Ref<Engine::SceneObject> templateOther;
    Engine::Ref<Engine::UILabel> labelFreeCount;
    Engine::Ref<Engine::UILabel> labelWorldChatPrice;
    Engine::Ref<Engine::UISprite> spriteWorldChatPriceTag;
    Engine::Ref<Engine::UILabel> labelSend;
    Engine::Ref<Engine::SceneObject> panelFaceList;
    Engine::Ref<Engine::UIGrid> gridFaceList;
    Engine::Ref<Engine::UIScrollView> scrollFaceList;
    Engine::Ref<Engine::SceneObject> chatFaceTempletView;
    Engine::Ref<Engine::SceneObject> panelAlert;
    Engine::Ref<Engine::UILabel> labelAlert;
    Engine::Ref<Engine::UILabel> labelPrivateChatName;
    Engine::Ref<Engine::UILabel> labelPrivateTile1;
    Engine::Ref<Engine::SceneObject> spritePrivateReminder;
    Engine::Ref<ChatQuickView> m_worldChatQuickView;
    Engine::Ref<ChatQuickView> m_crossServerChatQuickView;
    // Starts on tab 0, the world channel, the first entry of WordTabs.
    int32_t _currentSelectIndex = 0;
    std::vector<Model::ChatLine> _showChatList;
    bool m_hooked = false;
};

}  // namespace Zel::Chat::View
