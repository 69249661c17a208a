-- Statistics page "Hot-Cold": the hot, cold and middle numbers of the drawings
-- before each row, and how many of the row's numbers fell into each group.
CREATE TABLE hotcold (
  Date TEXT,
  Numbers TEXT,
  Hot TEXT,
  Cold TEXT,
  Middle TEXT,
  HotHits TEXT,
  ColdHits TEXT,
  MiddleHits TEXT
);
