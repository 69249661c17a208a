-- The tickets that the last winning check kept, in pool order: the running
-- number of the kept row, the ticket's place in the pool, its numbers each
-- followed by a blank, and how many numbers of the drawing it holds. Every
-- cell is a text; the grid shows the column names as titles.
CREATE TABLE CheckWinning (
  RowNo TEXT,
  TicketNo TEXT,
  Numbers TEXT,
  Matched TEXT
);
