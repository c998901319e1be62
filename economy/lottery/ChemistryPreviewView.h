#pragma once

#include <memory>
#include <vector>

#include "campaign/map/FateDetailView.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UITable;
}  // namespace Engine
namespace Zel::Hero::Model {
class FateData;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Lottery::View {

class ChemistryDetailNewView;

// The fates of one hero (or of a whole formation), active ones first, one row each. It is also the list the
// formation's fate overview frames.
class ChemistryPreviewView final : public Engine::Component, public Map::View::IFatePreview {
    ZEL_COMPONENT(ChemistryPreviewView)

public:
    static constexpr int MAX_DISPLAY_COUNT = 6;

    const std::shared_ptr<Hero::Model::HeroInfo>& HeroInfo() const { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Hero::Model::HeroInfo> hero) override;
    void Refresh();
    // The fates of the formation being arranged: the owned heroes of the temporary sortie list, then those
    // of the temporary support list.
    void ShowAllFate() override;
    // The fates of the formation's owned heroes, then of the support heroes not in it.
    void ShowAllFate(const std::vector<std::shared_ptr<Hero::Model::HeroInfo>>& sortie,
                     const std::vector<std::shared_ptr<Hero::Model::HeroInfo>>& support);
    // -1 when a is active and b not, 1 the other way round, else 0.
    int fateSort(uint32_t a, uint32_t b) const;
    // A fate row's tap: where its first partner comes from (nothing for an awakening fate).
    void ClickChemistryDetailButton(const Hero::Model::FateData* fate);
    const std::vector<Engine::Ref<ChemistryDetailNewView>>& Rows() const { return m_rows; }

    Engine::Ref<Engine::UITable> chemistryDetailsGrid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> chemistryDetailButtonPrefab, heroNamePrefab;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    void AddRows(const std::shared_ptr<Hero::Model::HeroInfo>& hero);
    void Layout();
    bool m_bound = false;
    std::shared_ptr<Hero::Model::HeroInfo> _heroInfo;
    const Hero::Model::HeroInfo* _fateHeroInfo = nullptr;
    std::vector<Engine::Ref<ChemistryDetailNewView>> m_rows;
};

}  // namespace Zel::Lottery::View
