/*
 * Makes the legend tab current when this panel is chosen.
 */
#include "progression/book/LegendKelmoBookScrollView.h"

#include "progression/book/BookPopup.h"

namespace progression {

void LegendKelmoBookScrollView::OpenTab(BookPopup& book) {
  book.OpenLegendKelmoBookTab();
}

}  // namespace progression
