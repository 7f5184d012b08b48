#pragma once

#include "progression/book/BookTabScrollView.h"

namespace progression {

// The book's panel of the item book.
class KelmoBookScrollView : public BookTabScrollView {
  Q_OBJECT

 public:
  using BookTabScrollView::BookTabScrollView;

 protected:
  void OpenTab(BookPopup& book) override;
};

}  // namespace progression
