#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "modes/officialrank/OfficialRankData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UICenterOnChild;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UITexture;
class UITable;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::OfficialRank::View {

using Model::OfficialRankData;

class OfficialRankView;

// One degree button of the ladder's tab row.
class OfficialRankDegreeTemplate final : public Engine::Component {
    ZEL_COMPONENT(OfficialRankDegreeTemplate)

public:
    Engine::Ref<Engine::UISprite> iconSprite;
    Engine::Ref<Engine::UILabel> nameLabel;

    void SetDegree(uint8_t degree);
    uint8_t Degree() const { return _index; }
    void Click();

protected:
    void Awake() override;

private:
    uint8_t _index = 0;
};

// One rank slot: its icon, backgrounds and tips, in the look of a reached, next or locked rank.
class OfficialRankTemplate final : public Engine::Component {
    ZEL_COMPONENT(OfficialRankTemplate)

public:
    Engine::Ref<Engine::SceneObject> tipsNode;
    Engine::Ref<Engine::UISprite> iconSprite;
    Engine::Ref<Engine::UILabel> tipsLabel;
    Engine::Ref<Engine::UITexture> textureBg1;
    Engine::Ref<Engine::UITexture> textureBg2;
    Engine::Ref<Engine::SceneObject> unlockedEffect;

    enum class Look { Locked, Next, Reached };

    void SetData(OfficialRankView* owner, OfficialRankData::Row data, Engine::UISprite* line, bool isLastOne);
    const OfficialRankData::Row& Data() const { return _data; }
    Look State() const { return m_look; }
    void OnPress();
    void OnRelease();

protected:
    void Awake() override;

private:
    OfficialRankData::Row _data;
    bool _isLastOneInList = false;
    Look m_look = Look::Locked;
};

// One line of the bonus list: an attribute's name, the player's value and its share of the whole ladder.
class OfficialRankPropTemplate final : public Engine::Component {
    ZEL_COMPONENT(OfficialRankPropTemplate)

public:
    Engine::Ref<Engine::UILabel> propNameLabel;
    Engine::Ref<Engine::UILabel> propValueLabel;
    Engine::Ref<Engine::UIProgressBar> propProgressBar;

    void SetIndex(uint32_t index);

protected:
    void Awake() override;
};

// The bonus list: the four shown attributes.
class OfficialRankTotalPropertySubView final : public Engine::Component {
    ZEL_COMPONENT(OfficialRankTotalPropertySubView)

public:
    static constexpr uint32_t WordTitle = 14600010;
    static constexpr int BgHeight = 320;

    Engine::Ref<Engine::UITable> table;
    Engine::Ref<Engine::SceneObject> templateProp;
    Engine::Ref<Engine::UILabel> propTitleLabel;
    Engine::Ref<Engine::UISprite> propBg;

    void Refresh();
    std::vector<OfficialRankPropTemplate*> Props() const;

protected:
    void Awake() override;
};

// A pop-up shown and hidden by the rank slots.
class OfficialRankPopup final : public Engine::Component {
    ZEL_COMPONENT(OfficialRankPopup)

public:
    void ShowWithData(const OfficialRankData::Row& row);
    void Hide();
};

// The official rank screen ("ui/official_rank/official_rank_view"): the degree buttons, the rank slots of the
// chosen degree, the total bonus and the promote button with the next rank's bonus and cost.
class OfficialRankView final : public UI::BaseView {
    ZEL_COMPONENT(OfficialRankView)

public:
    static constexpr const char* PREFAB_PATH = "ui/official_rank/official_rank_view";
    static constexpr const char* TEXTURE_BG = "shengxing_bg";
    static constexpr const char* PromotedNotification = "NEW_HAND_PROMOTED_OFFICIAL_RANK";
    static constexpr uint32_t WordPromote = 14600001, WordTop = 14591200;
    static constexpr uint8_t CentreFromDegree = 8;
    static constexpr float PromotionSeconds = 1.0f;

    std::vector<Engine::Ref<OfficialRankTemplate>> ranks;
    std::vector<Engine::Ref<Engine::UISprite>> lines;
    Engine::Ref<Engine::UIScrollView> svDegrees;
    Engine::Ref<Engine::UIGrid> gdDegrees;
    Engine::Ref<Engine::SceneObject> templateDegree;
    Engine::Ref<OfficialRankTotalPropertySubView> totalPropertySubView;
    Engine::Ref<Engine::UILabel> btnPromoteLabel;
    Engine::Ref<Engine::UILabel> promoteBonusLabel;
    Engine::Ref<Engine::UILabel> promoteCostLabel;
    Engine::Ref<Engine::UIButton> promoteBtn;
    Engine::Ref<Engine::SceneObject> currentDegreeMark;
    Engine::Ref<Engine::SceneObject> currentRankEffect;
    Engine::Ref<Engine::SceneObject> rankUpSuccessEffect;
    Engine::Ref<Engine::SceneObject> goMaskCollider;
    Engine::Ref<Engine::UITexture> texture_character;

    void ClickDegree(uint8_t degree);
    void ClickPromote();
    void RefreshCurrentRank();
    void ResetWaitStat() { mWaitForServerResponse = false; }
    void StoreTempHeroInfo(uint64_t guid, uint32_t oldStar, uint32_t newStar,
                           std::shared_ptr<const Hero::Model::HeroInfo> old);

    bool WaitingForServer() const { return mWaitForServerResponse; }
    uint8_t ShownDegree() const { return m_shownDegree; }
    const std::vector<Engine::Ref<OfficialRankDegreeTemplate>>& DegreeButtons() const { return _degreeBtns; }
    Engine::SceneObject* CurrentRankEffectParent() const;
    // The clip width the degree panel took from its frame at the end of the opening frame.
    float DegreeClipWidth() const { return m_clipWidth; }
    bool CentredOnDegree() const;
    // The degree button the row was last centred on, null before any.
    Engine::SceneObject* CentredDegreeButton() const;

protected:
    void Awake() override;
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    void ShowDegree(uint8_t degree, const OfficialRankData::RowList* rows);
    // The current degree's rows and mark, centred on when it lies far down the row.
    void ShowCurrentDegree();
    void RefreshPromote();
    void ShowReward();
    void CentreOn(Engine::SceneObject* button);
    Engine::Task Promoted();
    Engine::Task FitClip();

    std::vector<Engine::Ref<OfficialRankDegreeTemplate>> _degreeBtns;
    OfficialRankData::RowList _lstCurrentDegree;
    bool mWaitForServerResponse = false;
    std::shared_ptr<const Hero::Model::HeroInfo> _oldHeroInfo;
    std::shared_ptr<Hero::Model::HeroInfo> _newHeroInfo;
    uint8_t m_shownDegree = 0;
    float m_clipWidth = 0;
    // The degree grid's centring behaviour, kept once taken or added.
    Engine::Ref<Engine::UICenterOnChild> _centerOnChild;
    bool m_hooked = false;
};

}  // namespace Zel::OfficialRank::View
