#include "scenes/report/StoreReportSections.h"

#include "frontend/StoreKeys.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"

ReportSection StoreReportSections::Bank() {
    return {"bank",
            {{"bankedGold", nullptr}, {"store", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                const KeyValueStore& store = context.app.store();
                fields["bankedGold"] = store.GetInt(StoreKeys::kGold, 0);
                fields["store"] = {
                    {"state", KeyValueStore::StateName(store.state())},
                    {"path", store.Path()},
                    {"problem", store.Problem().empty() ? nlohmann::ordered_json()
                                                        : nlohmann::ordered_json(store.Problem())},
                    {"unbankedGold", store.PendingTotal(StoreKeys::kGold)},
                };
            }};
}
