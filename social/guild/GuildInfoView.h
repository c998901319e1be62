#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UIDragScrollView;
class UIScrollView;
class UISprite;
}  // namespace Engine
namespace Zel::Guild::Model {
class GuildInfo;
}

namespace Zel::Guild::View {

class GuildModifyText;

// The guild information screen ("ui/guild/guild_info_view"): the own guild's header and one of three lists
// (members, applicants, news), the notice and manifesto editors. It closes when the player leaves.
class GuildInfoView final : public UI::BaseView {
    ZEL_COMPONENT(GuildInfoView)

public:
    enum ShowType : uint32_t { Members = 0, Applicants = 1, News = 2 };

    Engine::Ref<Engine::UILabel> lbTitle, lbLevel, lbName, lbExp, lbMembers, lbLeader, lbNotice, lbManifesto;
    Engine::Ref<Engine::UILabel> lbNoticeCaption, lbManifestoCaption, lbNoApplication;
    // The caption of the notice's button, which opens the editor.
    Engine::Ref<Engine::UILabel> lbNoticeBtn;
    Engine::Ref<Engine::UISprite> spEmblem;
    Engine::Ref<Engine::UIProgressBar> expBar;
    Engine::Ref<Engine::SceneObject> memberList, memberGrid, memberTemplate;
    Engine::Ref<Engine::SceneObject> approvalNode, approvalGrid, approvalTemplate;
    Engine::Ref<Engine::SceneObject> newsList, newsGrid, newsTemplate;
    Engine::Ref<Engine::SceneObject> applicantRedPoint;
    Engine::Ref<Engine::UIDragScrollView> dragArea;            // drags the list on show
    std::array<Engine::Ref<Engine::SceneObject>, 3> btnsList;  // applicants, members, news
    Engine::Ref<GuildModifyText> modifyTextScript;

    void LoadGuildInfo();
    void UpdateButtonList();
    void ClickApplicants();
    void ClickNews();
    void ClickMembers();
    void ClickRule();
    void ClickNotice();
    void ClickManifesto();
    uint32_t ShowingType() const { return _showType; }
    size_t Rows(const Engine::SceneObject* grid) const;

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void CloseSelf();
    void BuildMembers();
    void BuildApplicants();
    void BuildNews();
    void RedrawTexts();
    void RedrawLevel();
    void RedrawLeader();
    void RedrawRedPoint();
    void BackToMembers();

    std::shared_ptr<Model::GuildInfo> _myGuildInfo;
    uint32_t _showType = Members;
};

}  // namespace Zel::Guild::View
