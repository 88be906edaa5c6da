/*
 * Reports the comfort settings as one nested object, with the palette and text size flags turned
 * into words.
 */
#include "scenes/report/ComfortReportSections.h"

#include "platform/system/Application.h"

ReportSection ComfortReportSections::Comfort() {
    return {"comfort",
            {{"comfort", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                // The leading :: is needed: inside this class plain Comfort would find the method
                // of that name, not the type.
                const ::Comfort& comfort = context.app.comfort;
                // A braced list of pairs that each begin with a string becomes a JSON object, so
                // the three settings nest under the one key.
                fields["comfort"] = {{"reducedMotion", comfort.reducedMotion},
                                     {"palette", comfort.clearPalette ? "colour-blind" : "standard"},
                                     {"textSize", comfort.largeText ? "large" : "normal"}};
            }};
}
