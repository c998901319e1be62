/*
 * Writes the local positions of this object's children to the log as one line of text each time
 * the component is enabled.
 */
#include "home/HomeRandomPosCreater.h"

#include <sstream>

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"

namespace Zel::Home {

std::string HomeRandomPosCreater::PositionsText() const {
    std::ostringstream out;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        const Engine::Vector3 p = gameObject()->GetChild(i)->localPosition();
        // Each child adds "x:y:z;", so children at (1, 0, 2) and (3, 0, 4) give "1:0:2;3:0:4;".
        out << p.x << ":" << p.y << ":" << p.z << ";";
    }
    return out.str();
}

void HomeRandomPosCreater::OnEnable() {
    GameBase::MDebug::Log(PositionsText());
}

}  // namespace Zel::Home
