#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/plant/PlantInfo.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Guild::View {
class GuildModifyText;
}

namespace Zel::Plant::View {

// One row of the farm's notice list: who did what and when, with the thank button.
class NoticeView final : public Engine::Component {
    ZEL_COMPONENT(NoticeView)

public:
    static constexpr uint32_t WordNoNotice = 18010046, WordWatered = 18010040, WordThanked = 18010041,
                              WordThankedYou = 18010042, WordThank = 18010043, WordIsThanked = 18010044;

    std::shared_ptr<Model::NoticeInfo> info;

    void SetTempletValue(std::shared_ptr<Model::NoticeInfo> notice);
    void UpdateStat();
    void BtnThank();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> m_lbMailTitle, m_lbMailTime, lbBtn;
    Engine::Ref<Engine::SceneObject> m_BtnObj, m_BtnBG;
};

// The player's own notice board ("ui/plant/plant_notice_view"): the signature with its editor, the notices
// newest first, and the help.
class PlantNoticeView final : public Engine::Component {
    ZEL_COMPONENT(PlantNoticeView)

public:
    static constexpr const char* PrefabPath = "ui/plant/plant_notice_view";
    static constexpr uint32_t WordTitle = 18010001, WordNoSignature = 18010045, WordHelp = 18010047;

    void ChangeSignatureBtn();
    void BtnHelp();
    void ClickClose();
    void RealClose();
    void RefreshNoticeView(uint64_t noticeId);
    void RefreshSignatureLabel();
    const std::map<uint64_t, Engine::Ref<NoticeView>>& Rows() const { return m_dictNoticeBtn; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitNoticeListWin();
    // One row under the grid for the notice (none: the no-notices row).
    void CloneNoticeBtn(const std::shared_ptr<Model::NoticeInfo>& notice, size_t index);

    std::map<uint64_t, Engine::Ref<NoticeView>> m_dictNoticeBtn;
    Engine::Ref<Engine::SceneObject> m_goCore;
    Engine::Ref<Engine::UIGrid> m_gdNotice;
    Engine::Ref<NoticeView> m_T_NoticeItem;
    Engine::Ref<Engine::UIScrollView> m_svNoticeList;
    Engine::Ref<Engine::UILabel> m_lbListTitle, m_signatureLabel;
    Engine::Ref<Guild::View::GuildModifyText> modifyTextScript;
    bool m_hooked = false;
};

// A visited farm's board ("ui/plant/plant_friendNotice_view"): only the friend's signature.
class FriendNoticeView final : public Engine::Component {
    ZEL_COMPONENT(FriendNoticeView)

public:
    static constexpr const char* PrefabPath = "ui/plant/plant_friendNotice_view";

    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> m_goCore;
    Engine::Ref<Engine::UILabel> m_titleLabel, m_contentLabel;
};

}  // namespace Zel::Plant::View
