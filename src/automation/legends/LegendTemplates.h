#pragma once

namespace automation {

// Hands the item pool the template of every legendary level whose item is a kind of its own; the
// magic pot keeps the parametrised template.
void RegisterLegendTemplates();

}  // namespace automation
