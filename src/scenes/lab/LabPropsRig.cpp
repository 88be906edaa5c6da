/*
 * Turns each placement in the layout into an instance of the template it names, using the cell
 * coordinates directly as world x and z and the placement's own height as y.
 */
#include "scenes/lab/LabPropsRig.h"

#include "platform/object/Scene.h"
#include "scenes/lab/LabLayout.h"
#include "scenes/templates/TemplateRegistry.h"

void LabPropsRig::Build(Scene& scene, const LabLayout& layout, const TemplateRegistry& templates) {
    for (const LabLayout::Placement& object : layout.objects) {
        scene.Instantiate(templates.Require(object.templateName),
                          {static_cast<float>(object.x), object.height, static_cast<float>(object.z)});
    }
}
