/*
 * Shows two players side by side above a progress bar that a loader drives by counting steps.
 * Awake binds the widgets and draws the starting state; SetData replaces both sides and redraws
 * them. Step counts go through CurrentNum, which turns them into a fraction for Progress, and that
 * refuses to move backwards. Missing widgets are skipped.
 */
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

// Puts a portrait on an object by photo id. It may be unset, in which case the portraits stay as
// they are; its return value is ignored here.
thread_local std::function<bool(Engine::SceneObject*, uint32_t)> ServerWarLoadingView::showPortrait;

void ServerWarLoadingView::Awake() {
    core = gameObject()->FindChild("core");
    const Engine::UIBinder bind(gameObject());
    auto label = [&](const char* path) { return bind.TryGet<Engine::UILabel>(path); };
    slider = bind.TryGet<Engine::UIProgressBar>("core/slider");
    progressLabel = label("core/progressLabel");
    leftServer = label("core/left/leftServer");
    leftName = label("core/left/leftName");
    leftPower = label("core/left/leftPower");
    rightServer = label("core/right/rightServer");
    rightName = label("core/right/rightName");
    rightPower = label("core/right/rightPower");
    leftAvatarFg = gameObject()->Find("core/left/leftAvatarFg");
    leftAvatarBg = gameObject()->Find("core/left/leftAvatarBg");
    rightAvatarFg = gameObject()->Find("core/right/rightAvatarFg");
    rightAvatarBg = gameObject()->Find("core/right/rightAvatarBg");
    leftBg = bind.TryGet<Engine::UITexture>("core/left/leftBg");
    rightBg = bind.TryGet<Engine::UITexture>("core/right/rightBg");
    // Set up at once, not at the first frame: the loader counts its steps right after opening the view.
    _totalNum = 0;
    _currentNum = 0;
    _progress = 0;
    ShowProgress();
    // The background is loaded inside the loop, so nothing is loaded when the layout has neither
    // texture.
    for (Engine::UITexture* t : {leftBg.get(), rightBg.get()})
        if (t) {
            GameBase::Language::Language::Load(SideBackground);
            t->mainTexture(SideBackground);
        }
    ShowSides();
}

void ServerWarLoadingView::SetData(const std::string& myPlayerName, const std::string& myServerName,
                                   uint64_t myPower, uint32_t myPhotoId, const std::string& enemyPlayerName,
                                   const std::string& enemyServerName, uint64_t enemyPower,
                                   uint32_t enemyPhotoId) {
    // The order matters: ShowSides pairs index 0 with the left widgets and index 1 with the right
    // ones.
    m_sides = {Side{myPlayerName, myServerName, myPower, myPhotoId},
               Side{enemyPlayerName, enemyServerName, enemyPower, enemyPhotoId}};
    ShowSides();
}

void ServerWarLoadingView::ShowSides() {
    struct SideParts {
        Engine::UILabel *name, *server, *power;
        Engine::SceneObject *avatarFg, *avatarBg;
    };
    const SideParts sides[] = {
        {leftName.get(), leftServer.get(), leftPower.get(), leftAvatarFg.get(), leftAvatarBg.get()},
        {rightName.get(), rightServer.get(), rightPower.get(), rightAvatarFg.get(), rightAvatarBg.get()},
    };
    for (size_t i = 0; i < m_sides.size() && i < std::size(sides); ++i) {
        const SideParts& parts = sides[i];
        if (parts.name)
            parts.name->text(m_sides[i].name);
        if (parts.server)
            parts.server->text(m_sides[i].server);
        if (parts.power)
            parts.power->text(std::to_string(m_sides[i].fightingCapacity));
        // A photo id of 0 leaves the current portrait untouched.
        if (showPortrait && m_sides[i].photoId != 0)
            for (Engine::SceneObject* o : {parts.avatarFg, parts.avatarBg})
                if (o)
                    showPortrait(o, m_sides[i].photoId);
    }
}

std::string ServerWarLoadingView::ProgressText() const {
    // Rounds up, so 1/3 reads "34%". The small subtraction keeps a product that float error lifted
    // just above a whole number from showing one percent too many.
    return std::to_string(static_cast<int>(std::ceil(_progress * 100.0f - 1e-4f))) + "%";
}

void ServerWarLoadingView::ShowProgress() {
    if (slider)
        slider->value(_progress);
    if (progressLabel)
        progressLabel->text(ProgressText());
}

void ServerWarLoadingView::Progress(float value) {
    // NaN and infinity are dropped too; an equal value passes and just redraws.
    if (!std::isfinite(value) || value < _progress)
        return;
    _progress = value > 1.0f ? 1.0f : value;
    ShowProgress();
}

void ServerWarLoadingView::CurrentNum(int32_t value) {
    _currentNum = value;
    // With no total yet the step is still counted, and it shows once a later call finds a total
    // above 0.
    if (_totalNum > 0)
        Progress(static_cast<float>(_currentNum) / static_cast<float>(_totalNum));
}

void ServerWarLoadingView::SetCurrNum(int32_t currNum) {
    CurrentNum(_currentNum + currNum);
}

void ServerWarLoadingView::SetTotalNum(int32_t totalNum) {
    // Adds to the total without redrawing. At 5 of 10 the bar stands at 0.5; after adding 10 more,
    // step 6 gives 0.3 and is ignored, so the bar moves again only past step 10.
    _totalNum += totalNum;
}

void ServerWarLoadingView::Clear() {
    _totalNum = 0;
    _currentNum = 0;
    Progress(0);
}

}  // namespace Zel::UI
