#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::Guild::View {
class GuildModifyText;
}

namespace Zel::ServerGuild::View {

// The information tab of the guild's main screen: the leader line, the internal notice and its editor, the
// dismiss button of a guild of one, and a strip of the guild's features (the auction house among them).
class ServerGuildInfoView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildInfoView)

public:
    Engine::Ref<Engine::UILabel> lbName, lbDismissBtn, lbBoardBtn, lbBoardInfo, lbBoardContent;
    Engine::Ref<Engine::SceneObject> btnDismiss, btnBoard, grid;
    std::array<Engine::Ref<Engine::UILabel>, 4> lbList;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Guild::View::GuildModifyText> modifyTextScript;
    float tempFloat = 400;
    Engine::Vector3 leftVector, rightVector;

    void SetInfo();
    void SetBoard();
    void ShowDismissBtn();
    void RefreshLeaderInfo();
    void ClickDissmissBtn();
    void ClickBoardBtn();
    void ClickLeftBtn();
    void ClickRightBtn();
    void ClickGlodRankBtn();
    void ClickAuctionBtn();
    // The editing right of the notice editor: 0 internal notice only, 1 external only, 2 both.
    static uint32_t NoticeRight(bool post, bool notice);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLeaderLine();
    void ShowBoardBtn();
    void NoticeSaved();
};

}  // namespace Zel::ServerGuild::View
