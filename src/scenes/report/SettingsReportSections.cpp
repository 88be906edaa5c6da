#include "scenes/report/SettingsReportSections.h"

#include "frontend/StoreKeys.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"

ReportSection SettingsReportSections::Stored() {
    return {"stored",
            {{"storedVolume", nullptr},
             {"storedQuality", nullptr},
             {"quality", nullptr},
             {"targetFrameRate", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                Application& app = context.app;
                fields["storedVolume"] = app.store().GetFloat(StoreKeys::kVolume, 0.0f);
                fields["storedQuality"] = app.store().GetInt(StoreKeys::kQuality, 0);
                fields["quality"] = Application::QualityNames()[static_cast<size_t>(app.QualityLevel())];
                fields["targetFrameRate"] = app.targetFrameRate;
            }};
}

ReportSection SettingsReportSections::Options() {
    return {"options",
            {{"options", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                const KeyValueStore& store = context.app.store();
                fields["options"] = {
                    {"eagerInput", store.GetInt(StoreKeys::kEagerInput, 0) != 0},
                    {"openingOncePerLaunch", store.GetInt(StoreKeys::kOpeningOncePerLaunch, 0) != 0}};
            }};
}
