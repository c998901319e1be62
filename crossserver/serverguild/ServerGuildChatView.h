/*
 * Declares the chat tab, whose rows are created from the snapshot in _showChatList and from lines
 * ChatProxy announces later.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel {
class ChatQuickView;
}
namespace Zel::Protocol {
class ClientChatInfo;
}
namespace Zel::Chat::View {
class ChatOtherTemplateView;
}

namespace Zel::ServerGuild::View {

// The guild screen's chat tab: the cross-server guild channel's last 30 lines, the input with faces and
// quick phrases, and a tap on another member's head for their card.
class ServerGuildChatView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildChatView)

public:
    using ChatLine = std::shared_ptr<const Protocol::ClientChatInfo>;
    // Limits both the snapshot taken in Awake and the number of live rows.
    static constexpr size_t MAX_SHOW_NUMBER = 30;
    static constexpr uint32_t WordTooManyFaces = 10161025;

    // The two row templates and the face cell are sources for cloning and are kept inactive; grid
    // is the parent of the cloned rows.
    Engine::Ref<Engine::SceneObject> grid, templateMySlef, templateOther, panelFaceList, chatFaceTempletView;
    Engine::Ref<Engine::UIScrollView> scrollView, scrollFaceList;
    Engine::Ref<Engine::UIGrid> gridFaceList;
    Engine::Ref<Engine::UIInput> input;
    Engine::Ref<Engine::UILabel> lbInput, lbSend;
    Engine::Ref<ChatQuickView> quickView;

    void SetInfo() {}
    void DynamicCreateChatList();
    void AddChatListHandler(const ChatLine& line);
    void ClickSendHandler();
    void ClickQuickChat();
    void ClickFaceMenuBtn();
    void HideFaceListView();
    void AddFaceToText(const std::string& faceName);
    void ClickPlayerHeadHandler(Chat::View::ChatOtherTemplateView* row);
    std::vector<Engine::SceneObject*> Rows() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillFaces();
    void RelayOut();

    // Filled once in Awake and not extended by live lines, so it is no record of what is on
    // screen; Rows gives that.
    std::vector<ChatLine> _showChatList;
    // Set before the snapshot is played back, so that the lines are added once.
    bool _created = false;
};

}  // namespace Zel::ServerGuild::View
