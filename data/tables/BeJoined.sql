-- Statistics page "Successive": the four run measures.
CREATE TABLE BeJoined (
  Date TEXT,
  Numbers TEXT,
  Successive TEXT,
  SuccessiveGroups TEXT,
  OddSuccessive TEXT,
  EvenSuccessive TEXT
);
