#include "JapaneseServiceFinder.h"

#include "Services.h"

namespace lumeqa::app {

ReverseConversion* JapaneseServiceFinder::Find(const std::vector<ReverseConversion*>& services,
                                               const std::string& name) {
    const size_t count = services.size() < MaxServices ? services.size() : MaxServices;
    for (size_t i = 0; i < count; ++i) {
        ReverseConversion* service = services[i];
        if (!service)
            continue;
        std::string description = service->Description();
        if (description.size() > MaxDescription)
            description.resize(MaxDescription);
        if (!description.empty() && description.find(name) != std::string::npos)
            return service;
    }
    return nullptr;
}

} // namespace lumeqa::app
