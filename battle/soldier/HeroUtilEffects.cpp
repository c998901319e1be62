// HeroUtil's UI effects of a figure: they hang at the figure's attachment points, which the figure unit
// knows.
#include "battle/soldier/SoldierInstance.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/effects/Renderer.h"
#include "hero/model/HeroUtil.h"

namespace Zel::Hero::Model {

namespace {

bool HasAsset(const std::string& path) {
    Engine::Resources& res = Engine::Resources::Get();
    return !path.empty() && (res.HasTemplate(path) || res.Exists(path));
}

}  // namespace

int32_t HeroUtil::LoadHeroEffect(Engine::SceneObject* figure, const std::string& modelPath,
                                 int32_t sortingOrder) {
    auto* si = figure ? figure->GetComponent<Battle::Soldier::SoldierInstance>() : nullptr;
    if (!si)
        return 0;
    const size_t first = modelPath.find('/');
    if (first == std::string::npos)
        return 0;
    const size_t second = modelPath.find('/', first + 1);
    const std::string segment =
        modelPath.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (segment.empty())
        return 0;
    const std::string path = "effui/ui_effect_" + segment;
    int32_t hung = 0;
    for (Game::EModelPos pos : {Game::EModelPos::Effect1, Game::EModelPos::Effect2}) {
        Engine::SceneObject* point = si->GetTransformByPos(pos);
        if (!point)
            continue;
        Engine::SceneObject* effect =
            HasAsset(path) ? Engine::Resources::Get().Instantiate(path, point) : nullptr;
        // Most figures have no UI effect; a missing one is not worth a log line per figure.
        if (!effect)
            continue;
        for (Engine::Renderer* r : effect->GetComponentsInChildren<Engine::Renderer>(true))
            r->sortingOrder = sortingOrder + 1;
        ++hung;
    }
    return hung;
}

}  // namespace Zel::Hero::Model
