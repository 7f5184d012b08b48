/*
 * Makes the item-book tab current when this panel is chosen.
 */
#include "progression/book/KelmoBookScrollView.h"

#include "progression/book/BookPopup.h"

namespace progression {

void KelmoBookScrollView::OpenTab(BookPopup& book) {
  book.OpenKelmoBookTab();
}

}  // namespace progression
