#pragma once

namespace automation {

// Hands the item pool the template of every legendary level whose item is a kind of its own here; the
// magic pot registers its own with the collections.
void RegisterLegendTemplates();

}  // namespace automation
