#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

std::vector<std::unique_ptr<DevFeature>> MakeDevFeatures() {
    std::vector<std::unique_ptr<DevFeature>> features;
    return features;
}

}  // namespace Zel::DevServer
