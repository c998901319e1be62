#include "ui/alert/ServerWarLoadingView.h"

#include <cmath>
#include <iterator>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"

namespace Zel::UI {

thread_local std::function<bool(Engine::SceneObject*, uint32_t)> ServerWarLoadingView::showPortrait;

void ServerWarLoadingView::Awake() {
    core = gameObject()->FindChild("core");
    Engine::UIBinder bind(gameObject());
    m_bar = bind.TryGet<Engine::UIProgressBar>("core/slider");
    // Set up at once, not at the first frame: the loader counts its steps right after opening the view.
    _totalNum = 0;
    _currentNum = 0;
    _progress = 0;
    ShowProgress();
    for (const char* side : {"core/left/leftBg", "core/right/rightBg"})
        if (auto* t = bind.TryGet<Engine::UITexture>(side)) {
            GameBase::Language::Language::Load(SideBackground);
            t->mainTexture(SideBackground);
        }
    ShowSides();
}

void ServerWarLoadingView::SetData(const std::string& myPlayerName, const std::string& myServerName,
                                   uint64_t myPower, uint32_t myPhotoId, const std::string& enemyPlayerName,
                                   const std::string& enemyServerName, uint64_t enemyPower,
                                   uint32_t enemyPhotoId) {
    m_sides = {Side{myPlayerName, myServerName, myPower, myPhotoId},
               Side{enemyPlayerName, enemyServerName, enemyPower, enemyPhotoId}};
    ShowSides();
}

void ServerWarLoadingView::ShowSides() {
    if (!gameObject())
        return;
    Engine::UIBinder bind(gameObject());
    struct SideParts {
        const char *name, *server, *power, *avatarFg, *avatarBg;
    };
    static constexpr SideParts sides[] = {
        {"core/left/leftName", "core/left/leftServer", "core/left/leftPower", "core/left/leftAvatarFg",
         "core/left/leftAvatarBg"},
        {"core/right/rightName", "core/right/rightServer", "core/right/rightPower",
         "core/right/rightAvatarFg", "core/right/rightAvatarBg"},
    };
    for (size_t i = 0; i < m_sides.size() && i < std::size(sides); ++i) {
        const SideParts& parts = sides[i];
        if (auto* l = bind.TryGet<Engine::UILabel>(parts.name))
            l->text(m_sides[i].name);
        if (auto* l = bind.TryGet<Engine::UILabel>(parts.server))
            l->text(m_sides[i].server);
        if (auto* l = bind.TryGet<Engine::UILabel>(parts.power))
            l->text(std::to_string(m_sides[i].fightingCapacity));
        if (showPortrait && m_sides[i].photoId != 0)
            for (const char* part : {parts.avatarFg, parts.avatarBg})
                if (Engine::SceneObject* o = gameObject()->Find(part))
                    showPortrait(o, m_sides[i].photoId);
    }
}

std::string ServerWarLoadingView::ProgressText() const {
    return std::to_string(static_cast<int>(std::ceil(_progress * 100.0f - 1e-4f))) + "%";
}

void ServerWarLoadingView::ShowProgress() {
    if (m_bar)
        m_bar->value(_progress);
    if (Engine::SceneObject* o = gameObject() ? gameObject()->Find("core/progressLabel") : nullptr)
        if (auto* l = o->GetComponent<Engine::UILabel>())
            l->text(ProgressText());
}

void ServerWarLoadingView::Progress(float value) {
    if (!std::isfinite(value) || value < _progress)
        return;
    _progress = value > 1.0f ? 1.0f : value;
    ShowProgress();
}

void ServerWarLoadingView::CurrentNum(int32_t value) {
    _currentNum = value;
    if (_totalNum > 0)
        Progress(static_cast<float>(_currentNum) / static_cast<float>(_totalNum));
}

void ServerWarLoadingView::SetCurrNum(int32_t currNum) {
    CurrentNum(_currentNum + currNum);
}

void ServerWarLoadingView::SetTotalNum(int32_t totalNum) {
    _totalNum += totalNum;
}

void ServerWarLoadingView::Clear() {
    _totalNum = 0;
    _currentNum = 0;
    Progress(0);
}

}  // namespace Zel::UI
