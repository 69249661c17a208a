-- The drawings of the filter assistant's range, in file order: the label
-- (date) and the numbers text of each, as texts.
CREATE TABLE tmpDrawings (
  Date TEXT,
  Numbers TEXT
);
