/*
 * Routes the costume panel's opening to the book's costume fill.
 */
#include "progression/book/CostumeScrollView.h"

#include "progression/book/BookPopup.h"

namespace progression {

void CostumeScrollView::OpenTab(BookPopup& book) {
  book.OpenCostumeTab();
}

}  // namespace progression
