-- The last ticket number statistics: one row per key of one, two or three
-- digits, in key order, with the tickets that hold it and its share of all hits.
CREATE TABLE nsStat (
  RowNo INTEGER,
  Combination TEXT,
  AppearCount INTEGER,
  AppearPercent TEXT
);
