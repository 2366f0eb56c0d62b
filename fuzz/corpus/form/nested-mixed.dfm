object F: TForm
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  object TFrame
    Tag = (((1)))
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
  end
end
